// Tests of import/Import: LaTeX and MathML as other programs write them, and the refusals.
#include "import/Import.h"

#include "language/FuncOper.h"
#include "language/NameTablesScope.h"

#include <gtest/gtest.h>

using namespace zelmora;

namespace {

// F takes two arguments, MOD is an operator word.
class ImportTest : public testing::Test {
protected:
  // FTables, though declared further down, is constructed before this body runs, so F and MOD are
  // added while its scope is already in place. F's count of 2 lets "f(x, y)" import as a call,
  // where "x(y+1)" becomes a product.
  ImportTest() {
    AddName("F", 2);
    AddOperatorWord("MOD");
  }

private:
  // Lives as long as the fixture object, so each test starts from its own tables. The listed names
  // do not limit what imports: D, E, ALPHA and X_1 are absent here and still expected in the
  // results.
  const TNameTablesScope FTables{"", "X Y A B C R"};
};

// Text is compared exactly, so its upper case, its blanks and the parentheses it leaves out are
// part of what is checked.
struct TCase {
  const char *Source;
  const char *Text;
};

// Body has to be a string literal, because the three pieces are joined by literal concatenation at
// compile time. Source built at run time, as in the deep nesting case, must spell out its own
// <math> tags.
#define MATH(Body) "<math xmlns=\"http://www.w3.org/1998/Math/MathML\">" Body "</math>"

// The rows pin where an argument ends and which parentheses survive. A bare function argument
// takes the product after it but stops at a sign, so "\sin 2x + 1" gives SIN(2*X)+1, while a
// parenthesised one ends at its parenthesis. "x^2y" raises to the single digit. A fraction keeps
// parentheses as a right factor, A*(B/C), since A*B/C would group as (A*B)/C; as a left factor it
// needs none, PI/2*X. "X- -Y" keeps a blank between the signs.
TEST_F(ImportTest, Latex) {
  const TCase Cases[] = {
      {"\\frac{a}{b}", "A/B"},
      {"$\\frac12$", "1/2"},
      {"\\sqrt{x}", "SQRT(X)"},
      {"\\left(x+1\\right)\\cdot y", "(X+1)*Y"},
      {"x\\times y", "X*Y"},
      {"\\left|x-1\\right|", "ABS(X-1)"},
      {"|x|+|y|", "ABS(X)+ABS(Y)"},
      {"\\sin x", "SIN(X)"},
      {"\\sin 2x + 1", "SIN(2*X)+1"},
      {"\\cos(x)\\ln\\left(x\\right)", "COS(X)*LN(X)"},
      {"\\exp{x}-\\arctan x", "EXP(X)-ARCTAN(X)"},
      {"\\operatorname{f}(x, y)", "F(X,Y)"},
      {"f(x, y) + f\\left(y,x\\right)", "F(X,Y)+F(Y,X)"},
      {"x(y+1)", "X*(Y+1)"}, // a variable before parentheses multiplies
      {"2\\pi r", "2*PI*R"},
      {"\\frac{\\pi}{2}x", "PI/2*X"},
      {"x^{2} + x^2y + (x+1)^2", "SQR(X)+SQR(X)*Y+SQR(X+1)"},
      {"-x^2", "-SQR(X)"},
      {"\\mathit{alpha}\\,\\mathit{x\\_1}", "ALPHA*X_1"},
      {"x_1 + x_{2a}", "X_1+X_2A"},
      {"a\\quad b\\;c\\!d~e", "A*B*C*D*E"},
      {"{x+1}", "X+1"},
      {"x - -y", "X- -Y"},
      {"-(-x)", "- -X"},
      {"a-(b-c)", "A-(B-C)"},
      {"a-b-c", "A-B-C"},
      {"a \\cdot \\frac{b}{c}", "A*(B/C)"},
      {"x \\operatorname{mod} 2", "X MOD 2"},
      {"x \\bmod 2", "X MOD 2"},
      {".5x", "0.5*X"},
      {"\\sqrt[2]{x}", "SQRT(X)"},
      // a web page's LaTeX
      {"\\frac{-b+\\sqrt{b^2-4ac}}{2a}", "(-B+SQRT(SQR(B)-4*A*C))/(2*A)"},
      {"\\dfrac{\\sin\\left( x \\right)}{x}", "SIN(X)/X"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Source);
    const TImported Imported = ImportLatex(Case.Source);
    // Checked before the text: a refusal leaves Text empty, so the message is what tells why a row
    // failed.
    EXPECT_EQ(ImportMessage(Imported), "");
    EXPECT_EQ(Imported.Text, Case.Text);
  }
}

// Multiplication may be written as U+2062, as a visible sign or by mere adjacency, and the first
// and last of these both give 2*X here. The function application sign, the spacing element and the
// annotation beside the presentation tree add nothing to the text. An mfenced element stands for
// parentheses, for an argument list after a function name, or for ABS when its fences are bars.
TEST_F(ImportTest, MathMl) {
  const TCase Cases[] = {
      // a word processor's MathML: a function applied with U+2061, flat parentheses
      {MATH("<mrow><mi>sin</mi><mo>&#x2061;</mo><mrow><mo>(</mo><mi>x</mi><mo>)</mo></mrow>"
            "<mo>+</mo><mfrac><mn>1</mn><mn>2</mn></mfrac></mrow>"),
       "SIN(X)+1/2"},
      {MATH("<mn>2</mn><mo>&#x2062;</mo><mi>x</mi>"), "2*X"},
      {MATH("<mn>2</mn><mi>x</mi>"), "2*X"},
      {MATH("<mi>x</mi><mo>&minus;</mo><mn>1</mn><mo>&times;</mo><mi>&pi;</mi>"), "X-1*PI"},
      {MATH("<mi>a</mi><mo>&#xB7;</mo><mi>b</mi><mo>&#xD7;</mo><mi>c</mi>"), "A*B*C"},
      {MATH("<msup><mi>x</mi><mn>2</mn></msup>"), "SQR(X)"},
      {MATH("<msqrt><mi>x</mi><mo>+</mo><mn>1</mn></msqrt>"), "SQRT(X+1)"},
      {MATH("<mi>f</mi><mfenced><mi>x</mi><mi>y</mi></mfenced>"), "F(X,Y)"},
      {MATH("<mfenced open=\"|\" close=\"|\"><mi>x</mi></mfenced>"), "ABS(X)"},
      {MATH("<mfenced><mrow><mi>x</mi><mo>+</mo><mn>1</mn></mrow></mfenced><mi>y</mi>"), "(X+1)*Y"},
      {MATH("<semantics><mrow><mi>x</mi><mo>&#x2212;</mo><mn>1</mn></mrow>"
            "<annotation encoding=\"application/x-tex\">x-1</annotation></semantics>"),
       "X-1"},
      {"<?xml version=\"1.0\"?><m:math xmlns:m=\"http://www.w3.org/1998/Math/MathML\">"
       "<m:mi>x</m:mi><m:mo>/</m:mo><m:mn>2</m:mn></m:math>",
       "X/2"},
      {MATH("<mi>x</mi><mo>mod</mo><mn>2</mn>"), "X MOD 2"},
      {MATH("<msub><mi>x</mi><mn>1</mn></msub><mspace width=\"1em\"/><mo>+</mo><mn>1</mn>"),
       "X_1+1"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Source);
    const TImported Imported = ImportMathMl(Case.Source);
    EXPECT_EQ(ImportMessage(Imported), "");
    EXPECT_EQ(Imported.Text, Case.Text);
  }
}

// Builds the deeply nested sources; opening and closing tags are repeated equally often, so the
// XML stays well formed and depth is the reason for the refusal.
std::string Repeated(std::string_view Text, int Times) {
  std::string Out;
  for (int I = 0; I < Times; ++I)
    Out += Text;
  return Out;
}

// Source is a std::string, as some rows are assembled at run time and a plain pointer into such a
// temporary would dangle once the table is initialised.
struct TRefusalCase {
  bool MathMl;
  std::string Source;
  const char *Message;
};

// Where a message ends in parentheses, they usually hold the offending piece: LaTeX as written,
// such as "^{3}", or the code of a character, such as U+2260. Malformed UTF-8 is reported as
// U+FFFD, so the overlong "+" must not pass as an operator. In the MathML rows an unknown
// identifier appears as its own letter, an operator outside ASCII as its code.
TEST_F(ImportTest, RefusalsNameWhatTheLanguageCannotSay) {
  const TRefusalCase Cases[] = {
      {false, "x^{3}", "a power other than 2 (^{3})"},
      {false, "x^n", "a power other than 2 (^n)"},
      {false, "\\int_0^1 x\\,dx", "an integral (\\int)"},
      {false, "\\sum_{i=1}^n i", "a sum (\\sum)"},
      {false, "\\prod_i x", "a product sign (\\prod)"},
      {false, "\\lim_{x\\to 0} x", "a limit (\\lim)"},
      {false, "\\begin{pmatrix}1&2\\end{pmatrix}", "a matrix (\\begin{pmatrix})"},
      {false, "x = \\frac{1}{2}", "a relation (=)"},
      {false, "x \\le 1", "a relation (\\le)"},
      {false, "\\sqrt[3]{x}", "a root other than the square root (\\sqrt[3])"},
      {false, "x_{n+1}", "a subscript ({n+1})"},
      {false, "(1, 2)", "a list outside a function's arguments (,)"},
      {false, "\\alpha", "not known in a formula (\\alpha)"},
      {false, "x!", "not known in a formula (!)"},
      {false, "x \xE2\x89\xA0 1", "a relation (U+2260)"},
      {false, "x \xC0\xAB 1", "not known in a formula (U+FFFD)"}, // an overlong "+"
      {false, "\\frac{1}", "not a whole formula (a command without its argument)"},
      {false, "x+", "not a whole formula (an operator without its operand)"},
      {false, "(x", "not a whole formula (()"},
      {false, "x)", "not a whole formula ())"},
      {false, " $ $ ", "nothing to import"},
      {false, std::string(100, '{') + "x" + std::string(100, '}'), "nested too deeply"},
      {false, std::string(200, '-') + "x", "nested too deeply"},
      {true, MATH("<msup><mi>x</mi><mn>3</mn></msup>"),
       "a power other than 2 (<msup> of exponent 3)"},
      {true, MATH("<mroot><mi>x</mi><mn>3</mn></mroot>"),
       "a root other than the square root (<mroot>)"},
      {true, MATH("<mtable><mtr><mtd><mn>1</mn></mtd></mtr></mtable>"), "a matrix (<mtable>)"},
      {true, MATH("<mo>&#x222B;</mo><mi>x</mi>"), "an integral (U+222B)"},
      {true, MATH("<munderover><mo>&#x2211;</mo><mi>i</mi><mi>n</mi></munderover><mi>i</mi>"),
       "a sum (U+2211)"},
      {true, MATH("<mi>x</mi><mo>&lt;</mo><mn>1</mn>"), "a relation (<)"},
      {true, MATH("<mover><mi>x</mi><mo>~</mo></mover>"), "not known in a formula (<mover>)"},
      {true, MATH("<mi>&#x3B1;</mi>"), "not known in a formula (\xCE\xB1)"},
      {true, MATH("<mn>1e5</mn>"), "a number a formula cannot write (1e5)"},
      {true, "<math><mi>x</math>", "not well-formed XML (Start-end tags mismatch)"},
      {true, "<!DOCTYPE math [<!ENTITY e \"x\">]><math><mi>&e;</mi></math>",
       "a document type declaration (<!DOCTYPE>)"},
      {true, "<svg/>", "no <math> element (<svg>)"},
      {true, MATH(""), "nothing to import"},
      {true,
       "<math>" + Repeated("<mrow>", 100) + "<mi>x</mi>" + Repeated("</mrow>", 100) + "</math>",
       "nested too deeply"},
  };
  for (const TRefusalCase &Case : Cases) {
    SCOPED_TRACE(Case.Source);
    const TImported Imported = Case.MathMl ? ImportMathMl(Case.Source) : ImportLatex(Case.Source);
    EXPECT_FALSE(Imported.Ok());
    // Nothing partial may come out, even when the source starts with a readable formula, as "x =
    // \frac{1}{2}" does.
    EXPECT_EQ(Imported.Text, "");
    EXPECT_EQ(ImportMessage(Imported), Case.Message);
  }
}

TEST_F(ImportTest, TooLong) {
  std::string Sum = "x";
  for (int I = 0; I < 130; ++I)
    Sum += "+x"; // 261 characters of formula text
  // The source itself is short enough to be read; it is the resulting formula text that exceeds
  // its limit.
  EXPECT_EQ(ImportLatex(Sum).Refusal, irTooLong);
  // Cutting at an odd length ends on an "x", not on a "+": one "x" and 127 times "+x" make 255
  // characters. The source has no blanks and each character yields one, so the result has the same
  // length and must still be accepted.
  EXPECT_EQ(ImportLatex(Sum.substr(0, 255)).Text.size(), 255U);
  // Blanks hold no formula, so the refusal here comes from the length of the source, one character
  // past MaxImportSource, and takes precedence over "nothing to import".
  EXPECT_EQ(ImportLatex(std::string(MaxImportSource + 1, ' ')).Refusal, irTooLong);
  EXPECT_EQ(ImportMathMl(std::string(MaxImportSource + 1, ' ')).Refusal, irTooLong);
}

// Needs no name tables, hence no fixture. Leading blanks, an XML declaration and a namespace
// prefix may precede the element name, but the name must be exactly "math" and no other text may
// come before the tag.
TEST(ImportKindTest, WhatAPasteLooksLike) {
  EXPECT_TRUE(LooksLikeMathMl("  <math><mi>x</mi></math>"));
  EXPECT_TRUE(LooksLikeMathMl("<?xml version=\"1.0\"?>\n<m:math xmlns:m=\"\"/>"));
  EXPECT_FALSE(LooksLikeMathMl("<mathematics/>"));
  EXPECT_FALSE(LooksLikeMathMl("x<math"));
  EXPECT_TRUE(LooksLikeLatex("\\frac{1}{2}"));
  EXPECT_TRUE(LooksLikeLatex("x^2"));
  // Plain formula text has neither a backslash nor a caret and must not be taken for LaTeX,
  // although "x^2" is recognised without a command.
  EXPECT_FALSE(LooksLikeLatex("sin(x)/2"));
}

} // namespace
