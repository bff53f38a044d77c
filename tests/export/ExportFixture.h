// Formulas built as the dialog builds them, for the exporters' tests, and the table of formulas
// with their LaTeX and MathML.
#ifndef ZELMORA_TESTS_EXPORT_EXPORTFIXTURE_H
#define ZELMORA_TESTS_EXPORT_EXPORTFIXTURE_H

#include "language/FuncOper.h"
#include "language/ITParser.h"
#include "language/NameTablesScope.h"
#include "platform/RecordingCanvas.h"
#include "typeset/FormulaLayout.h"

#include <functional>
#include <string>
#include <string_view>

namespace zelmora::test {

/// The names the tables use: the variables X, Y, ALPHA and X_1, the function F of two
/// arguments and LOG of one, the operator words MOD, SHL and DIV (DIV binds more tightly than
/// every sign).
class TExportNames {
public:
  TExportNames() {
    AddName("F", 2);
    AddName("LOG", 1);
    for (const std::string_view Word : {"MOD", "SHL", "DIV"})
      AddOperatorWord(Word);
  }

private:
  const TNameTablesScope FTables{"", "X Y ALPHA X_1"};
};

/// Translates \p Text and, unless the status is fatal, builds its tree; then calls \p Use
/// with the status and the root, twice: under a plain root with the character-cell defaults,
/// and under a canvas element measured by a recording canvas and placed at the paint box's
/// margin, as the dialog lays it out. An export reads no geometry, so both give the same.
inline void ForEachLayout(std::string_view Text,
                          const std::function<void(int32_t Status, const TElement &Root)> &Use) {
  TExprParser Parser;
  TranslateFormula(Parser, Text);
  {
    TFormulaLayout Plain(nullptr);
    Plain.Build(Parser);
    Use(Parser.Status, Plain.Root());
  }
  {
    TRecordingCanvas Canvas;
    TFormulaLayout Drawn(&Canvas);
    Drawn.Build(Parser);
    Drawn.PlaceAtMargin();
    Use(Parser.Status, Drawn.Root());
  }
  Parser.Done();
}

/// One formula with its exact LaTeX and the presentation inside MathML's <semantics>.
struct TExportCase {
  const char *Formula;
  const char *Latex;
  const char *MathMl;
};

// Parentheses as the MathML of the bracketed element around its content.
#define OPEN "<mrow><mo stretchy=\"true\">(</mo>"
#define CLOSE "<mo stretchy=\"true\">)</mo></mrow>"
#define FN(Name) "<mi mathvariant=\"normal\">" Name "</mi><mo>&#x2061;</mo>"

inline const TExportCase ExportCases[] = {
    // the demonstration program's formula
    {"sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)",
     "\\frac{\\sqrt{\\sqrt{\\sqrt{\\sqrt{\\sqrt{x}}}}}}{2} + "
     "\\sin\\left(\\frac{1}{x} + \\frac{1}{{x}^{2} + 1} + 1\\right)",
     "<mrow><mfrac><msqrt><msqrt><msqrt><msqrt><msqrt><mi>x</mi></msqrt></msqrt></msqrt></msqrt>"
     "</msqrt><mn>2</mn></mfrac><mo>+</mo><mrow>" FN("sin") OPEN
     "<mrow><mrow><mfrac><mn>1</mn>"
     "<mi>x</mi></mfrac><mo>+</mo><mfrac><mn>1</mn><mrow><msup><mi>x</mi><mn>2</mn></msup>"
     "<mo>+</mo><mn>1</mn></mrow></mfrac></mrow><mo>+</mo><mn>1</mn></mrow>" CLOSE
     "</mrow></mrow>"},
    // every element kind
    {"3.14", "3.14", "<mn>3.14</mn>"},
    {"x", "x", "<mi>x</mi>"},
    {"pi", "\\pi", "<mi>&#x3C0;</mi>"},
    {"alpha", "\\mathit{alpha}", "<mi mathvariant=\"italic\">alpha</mi>"},
    {"foo", "\\mathit{foo}", "<mi mathvariant=\"italic\">foo</mi>"}, // unknown: status 6
    {"-x", "-x", "<mrow><mo>&#x2212;</mo><mi>x</mi></mrow>"},
    {"+x", "+x", "<mrow><mo>+</mo><mi>x</mi></mrow>"},
    {"x-1", "x - 1", "<mrow><mi>x</mi><mo>&#x2212;</mo><mn>1</mn></mrow>"},
    {"2*x", "2 \\cdot x", "<mrow><mn>2</mn><mo>&#x22C5;</mo><mi>x</mi></mrow>"},
    {"1/x", "\\frac{1}{x}", "<mfrac><mn>1</mn><mi>x</mi></mfrac>"},
    {"sin(x)", "\\sin\\left(x\\right)", "<mrow>" FN("sin") OPEN "<mi>x</mi>" CLOSE "</mrow>"},
    {"cos(x)", "\\cos\\left(x\\right)", "<mrow>" FN("cos") OPEN "<mi>x</mi>" CLOSE "</mrow>"},
    {"arctan(x)", "\\arctan\\left(x\\right)",
     "<mrow>" FN("arctan") OPEN "<mi>x</mi>" CLOSE "</mrow>"},
    {"exp(x)", "\\exp\\left(x\\right)", "<mrow>" FN("exp") OPEN "<mi>x</mi>" CLOSE "</mrow>"},
    {"ln(x)", "\\ln\\left(x\\right)", "<mrow>" FN("ln") OPEN "<mi>x</mi>" CLOSE "</mrow>"},
    {"log(x)", "\\log\\left(x\\right)", "<mrow>" FN("log") OPEN "<mi>x</mi>" CLOSE "</mrow>"},
    {"frac(x)", "\\operatorname{frac}\\left(x\\right)",
     "<mrow>" FN("frac") OPEN "<mi>x</mi>" CLOSE "</mrow>"},
    // INT is the integer part here, not LaTeX's integral sign
    {"int(x)", "\\operatorname{int}\\left(x\\right)",
     "<mrow>" FN("int") OPEN "<mi>x</mi>" CLOSE "</mrow>"},
    {"sqrt(x)", "\\sqrt{x}", "<msqrt><mi>x</mi></msqrt>"},
    {"abs(x)", "\\left|x\\right|", "<mrow><mo>|</mo><mi>x</mi><mo>|</mo></mrow>"},
    {"sqr(x)", "{x}^{2}", "<msup><mi>x</mi><mn>2</mn></msup>"},
    {"f(x,y)", "\\operatorname{f}\\left(x, y\\right)",
     "<mrow>" FN("f") OPEN "<mrow><mi>x</mi><mo separator=\"true\">,</mo><mi>y</mi></mrow>" CLOSE
                           "</mrow>"},
    // status 14: SQRT and SQR with two arguments are drawn as ordinary functions
    {"sqrt(x,y)", "\\operatorname{sqrt}\\left(x, y\\right)",
     "<mrow>" FN("sqrt") OPEN "<mrow><mi>x</mi><mo separator=\"true\">,</mo><mi>y</mi></mrow>" CLOSE
                              "</mrow>"},
    {"sqr(x,1)", "\\operatorname{sqr}\\left(x, 1\\right)",
     "<mrow>" FN("sqr") OPEN "<mrow><mi>x</mi><mo separator=\"true\">,</mo><mn>1</mn></mrow>" CLOSE
                             "</mrow>"},
    // SQR's parentheses only around a compound argument, as drawn
    {"sqr(x+1)", "{\\left(x + 1\\right)}^{2}",
     "<msup>" OPEN "<mrow><mi>x</mi><mo>+</mo><mn>1</mn></mrow>" CLOSE "<mn>2</mn></msup>"},
    {"sqr(sin(x))", "{\\left(\\sin\\left(x\\right)\\right)}^{2}",
     "<msup>" OPEN "<mrow>" FN("sin") OPEN "<mi>x</mi>" CLOSE "</mrow>" CLOSE "<mn>2</mn></msup>"},
    {"sqr(abs(x))", "{\\left|x\\right|}^{2}",
     "<msup><mrow><mo>|</mo><mi>x</mi><mo>|</mo></mrow><mn>2</mn></msup>"},
    // parentheses by priority, exactly where the drawing has them
    {"(x+1)*y", "\\left(x + 1\\right) \\cdot y",
     "<mrow>" OPEN "<mrow><mi>x</mi><mo>+</mo><mn>1</mn></mrow>" CLOSE
     "<mo>&#x22C5;</mo><mi>y</mi></mrow>"},
    {"x*(y+1)", "x \\cdot \\left(y + 1\\right)",
     "<mrow><mi>x</mi><mo>&#x22C5;</mo>" OPEN "<mrow><mi>y</mi><mo>+</mo><mn>1</mn></mrow>" CLOSE
     "</mrow>"},
    {"x-(y-1)", "x - \\left(y - 1\\right)",
     "<mrow><mi>x</mi><mo>&#x2212;</mo>" OPEN
     "<mrow><mi>y</mi><mo>&#x2212;</mo><mn>1</mn></mrow>" CLOSE "</mrow>"},
    {"x-y-1", "x - y - 1",
     "<mrow><mrow><mi>x</mi><mo>&#x2212;</mo><mi>y</mi></mrow><mo>&#x2212;</mo><mn>1</mn></mrow>"},
    {"x+(y+1)", "x + y + 1",
     "<mrow><mi>x</mi><mo>+</mo><mrow><mi>y</mi><mo>+</mo><mn>1</mn></mrow></mrow>"},
    {"-(x+1)", "-\\left(x + 1\\right)",
     "<mrow><mo>&#x2212;</mo>" OPEN "<mrow><mi>x</mi><mo>+</mo><mn>1</mn></mrow>" CLOSE "</mrow>"},
    {"-(-x)", "-\\left(-x\\right)",
     "<mrow><mo>&#x2212;</mo>" OPEN "<mrow><mo>&#x2212;</mo><mi>x</mi></mrow>" CLOSE "</mrow>"},
    {"1/(x+1)", "\\frac{1}{x + 1}",
     "<mfrac><mn>1</mn><mrow><mi>x</mi><mo>+</mo><mn>1</mn></mrow></mfrac>"},
    {"x/(y/2)", "\\frac{x}{\\frac{y}{2}}",
     "<mfrac><mi>x</mi><mfrac><mi>y</mi><mn>2</mn></mfrac></mfrac>"},
    // nested fractions
    {"(1/x)/2", "\\frac{\\frac{1}{x}}{2}",
     "<mfrac><mfrac><mn>1</mn><mi>x</mi></mfrac><mn>2</mn></mfrac>"},
    {"(1/x)/(1/y)", "\\frac{\\frac{1}{x}}{\\frac{1}{y}}",
     "<mfrac><mfrac><mn>1</mn><mi>x</mi></mfrac><mfrac><mn>1</mn><mi>y</mi></mfrac></mfrac>"},
    {"1/2/x", "\\frac{\\frac{1}{2}}{x}",
     "<mfrac><mfrac><mn>1</mn><mn>2</mn></mfrac><mi>x</mi></mfrac>"},
    // operator words, upright; DIV binds more tightly than the signs
    {"x mod 2", "x \\operatorname{mod} 2", "<mrow><mi>x</mi><mo>mod</mo><mn>2</mn></mrow>"},
    {"x shl 1+y", "x \\operatorname{shl} 1 + y",
     "<mrow><mrow><mi>x</mi><mo>shl</mo><mn>1</mn></mrow><mo>+</mo><mi>y</mi></mrow>"},
    {"(x+y) div 2", "\\left(x + y\\right) \\operatorname{div} 2",
     "<mrow>" OPEN "<mrow><mi>x</mi><mo>+</mo><mi>y</mi></mrow>" CLOSE
     "<mo>div</mo><mn>2</mn></mrow>"},
    {"x*y div 2", "x \\cdot y \\operatorname{div} 2",
     "<mrow><mi>x</mi><mo>&#x22C5;</mo><mrow><mi>y</mi><mo>div</mo><mn>2</mn></mrow></mrow>"},
    // a right operand of equal priority under an operator word keeps its parentheses
    {"x mod (y*2)", "x \\operatorname{mod} \\left(y \\cdot 2\\right)",
     "<mrow><mi>x</mi><mo>mod</mo>" OPEN "<mrow><mi>y</mi><mo>&#x22C5;</mo><mn>2</mn></mrow>" CLOSE
     "</mrow>"},
    {"(x mod y)*2", "x \\operatorname{mod} y \\cdot 2",
     "<mrow><mrow><mi>x</mi><mo>mod</mo><mi>y</mi></mrow><mo>&#x22C5;</mo><mn>2</mn></mrow>"},
    {"x div (y div 2)", "x \\operatorname{div} \\left(y \\operatorname{div} 2\\right)",
     "<mrow><mi>x</mi><mo>div</mo>" OPEN "<mrow><mi>y</mi><mo>div</mo><mn>2</mn></mrow>" CLOSE
     "</mrow>"},
    // the underscore of a name is escaped
    {"x_1+1", "\\mathit{x\\_1} + 1",
     "<mrow><mi mathvariant=\"italic\">x_1</mi><mo>+</mo><mn>1</mn></mrow>"},
    {"  X  +  1  ", "x + 1", "<mrow><mi>x</mi><mo>+</mo><mn>1</mn></mrow>"},
};

#undef OPEN
#undef CLOSE
#undef FN

} // namespace zelmora::test

#endif
