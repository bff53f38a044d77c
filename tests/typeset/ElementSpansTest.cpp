// Tests of the element spans: what each element of a translated formula spans in the
// normalised text, and the lookups from a position or a pair of parentheses to an element.
#include "typeset/ElementSpans.h"

#include "language/ITParser.h"
#include "language/ItpUtils.h"
#include "language/TranslatorFixture.h"
#include "typeset/FormulaLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zelmora;

namespace {

/// A formula translated and built under a plain root, with its spans.
class TSpannedFormula {
public:
  TExprParser Parser;
  TFormulaLayout Layout{nullptr};
  const TElement &Root = Layout.Root();
  std::string Normalized;

  explicit TSpannedFormula(const std::string &Text) : Normalized(NormalizeFormula(Text)) {
    TranslateFormula(Parser, Text);
    Layout.Build(Parser);
  }
  TSpannedFormula(const TSpannedFormula &) = delete;
  TSpannedFormula &operator=(const TSpannedFormula &) = delete;

  /// The normalised text an element spans; "-" for none, "nil" for no element.
  [[nodiscard]] std::string TextOf(const TElement *E) const {
    if (E == nullptr)
      return "nil";
    if (E->Span.Empty())
      return "-";
    return Normalized.substr(E->Span.First - 1, E->Span.Length());
  }

  /// Every element's TextOf in pre-order, joined by " | ".
  [[nodiscard]] std::string Spans() const {
    std::string Out;
    Walk(Root, [&](const TElement &E) { Out += (Out.empty() ? "" : " | ") + TextOf(&E); });
    return Out;
  }

  template <class TVisit> static void Walk(const TElement &E, TVisit &&Visit) {
    for (int32_t I = 0; I < E.Count; ++I) {
      Visit(*E.Child(I));
      Walk(*E.Child(I), Visit);
    }
  }
};

class ElementSpansTest : public testing::Test {
protected:
  void SetUp() override { AddOperatorWord("XOR"); }

  const TNameTablesScope Names{"", "X A B C"};
};

const char *const TestFormula = "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)";

} // namespace

// Pre-order: a binary operation, then its left operand, sign and right operand; a call, then
// its name and argument list; a name used without a list is a call holding a name.
TEST_F(ElementSpansTest, EveryElementSpansItsTokensAndTypedParentheses) {
  struct TCase {
    const char *Formula;
    const char *Spans;
  } const Cases[] = {
      {"1", "1"},
      {"x", "X | X"},
      {"(x)", "(X) | X"},
      {"((1))+2", "((1))+2 | 1 | + | 2"},
      {"1 + ( 2 )", "1 + ( 2 ) | 1 | + | 2"},
      {"(a+b)*c", "(A+B)*C | (A+B) | A | A | + | B | B | * | C | C"},
      {"a-(b-c)", "A-(B-C) | A | A | - | (B-C) | B | B | - | C | C"},
      {"((a+b))", "((A+B)) | A | A | + | B | B"},
      {"sin(x)+1", "SIN(X)+1 | SIN(X) | SIN | (X) | X | X | + | 1"},
      {"sin((x))", "SIN((X)) | SIN | ((X)) | (X) | X"},
      {"(sin(x))", "(SIN(X)) | SIN | (X) | X | X"},
      {"sin(x,2)", "SIN(X,2) | SIN | (X,2) | X | X | , | 2"},
      {"sin((x), (1) ,2)", "SIN((X), (1) ,2) | SIN | ((X), (1) ,2) | (X) | X | , | 1 | , | 2"},
      // a comma in plain parentheses inside a list counts for the list: 1, 2 and X are its
      // arguments, and the second separator is the comma after the ")"
      {"sin((1,2),x)", "SIN((1,2),X) | SIN | ((1,2),X) | 1 | , | 2 | , | X | X"},
      {"sqr(abs(x))", "SQR(ABS(X)) | SQR | (ABS(X)) | ABS(X) | ABS | (X) | X | X"},
      {"-x*2", "-X*2 | -X | - | X | X | * | 2"},
      {"x*-2", "X*-2 | X | X | * | -2 | - | 2"},
      {"2- -3", "2- -3 | 2 | - | -3 | - | 3"},
      {"+-x", "-X | - | X | X"},
      {"-(x)", "-(X) | - | (X) | X"},
      {"a xor (b*c)", "A XOR (B*C) | A | A | XOR | (B*C) | B | B | * | C | C"},
      {"foo+1", "FOO+1 | FOO | FOO | + | 1"},
      {"pi", "PI | PI"},
      {TestFormula,
       "SQRT(SQRT(SQRT(SQRT(SQRT(X)))))/2+SIN(1/X+1/(SQR(X)+1)+1) | "
       "SQRT(SQRT(SQRT(SQRT(SQRT(X)))))/2 | SQRT(SQRT(SQRT(SQRT(SQRT(X))))) | SQRT | "
       "(SQRT(SQRT(SQRT(SQRT(X))))) | SQRT(SQRT(SQRT(SQRT(X)))) | SQRT | (SQRT(SQRT(SQRT(X)))) | "
       "SQRT(SQRT(SQRT(X))) | SQRT | (SQRT(SQRT(X))) | SQRT(SQRT(X)) | SQRT | (SQRT(X)) | "
       "SQRT(X) | SQRT | (X) | X | X | / | 2 | + | SIN(1/X+1/(SQR(X)+1)+1) | SIN | "
       "(1/X+1/(SQR(X)+1)+1) | 1/X+1/(SQR(X)+1)+1 | 1/X+1/(SQR(X)+1) | 1/X | 1 | / | X | X | "
       "+ | 1/(SQR(X)+1) | 1 | / | (SQR(X)+1) | SQR(X) | SQR | (X) | X | X | + | 1 | + | 1"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Formula);
    const TSpannedFormula Formula(Case.Formula);
    ASSERT_FALSE(Formula.Parser.IsFatal());
    EXPECT_EQ(Formula.Spans(), Case.Spans);
  }
}

// Parents hold their children, and every token position is in some element, but the
// parentheses around a formula that is a lone number: a leaf spans its token only.
TEST_F(ElementSpansTest, ChildrenLieInTheirParentAndEveryTokenIsCovered) {
  for (const char *Text : {TestFormula, "sin((x), (1) ,2)*(-a xor b)", "((2))"}) {
    SCOPED_TRACE(Text);
    const TSpannedFormula Formula(Text);
    TSpannedFormula::Walk(Formula.Root, [&](const TElement &E) {
      if (E.Parent != &Formula.Root) {
        EXPECT_LE(E.Parent->Span.First, E.Span.First) << Formula.TextOf(&E);
        EXPECT_GE(E.Parent->Span.Last, E.Span.Last) << Formula.TextOf(&E);
      }
    });
    const TTokenMap Tokens(Formula.Parser);
    for (int32_t I = 0; I + 1 < Tokens.Count(); ++I) { // the end token has no text
      const bool AroundALeaf = std::string(Text) == "((2))" && !Tokens.Is(I, "2");
      EXPECT_EQ(ElementAt(Formula.Root, Tokens.Token(I).Pos) == nullptr, AroundALeaf) << I;
    }
  }
}

TEST_F(ElementSpansTest, SmallestElementAtAPosition) {
  struct TCase {
    const char *Formula;
    int32_t Pos;
    const char *Element;
  } const Cases[] = {
      {"sin(x)+1", 1, "SIN"}, {"sin(x)+1", 3, "SIN"},    {"sin(x)+1", 4, "(X)"},
      {"sin(x)+1", 5, "X"},   {"sin(x)+1", 6, "(X)"},    {"sin(x)+1", 7, "+"},
      {"sin(x)+1", 8, "1"},   {"sin(x)+1", 9, "nil"},    {"sin(x)+1", 0, "nil"},
      {"1 + 2", 2, "1 + 2"},  {" 1", 1, "nil"},          {"(a+b)*c", 1, "(A+B)"},
      {"sin(x,2)", 6, ","},   {"((1))+2", 2, "((1))+2"}, {"x*-2", 3, "-"},
      {"1+-+2", 2, "-"},      {TestFormula, 32, "/"},    {TestFormula, 35, "SIN"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(std::string(Case.Formula) + " @" + std::to_string(Case.Pos));
    const TSpannedFormula Formula(Case.Formula);
    EXPECT_EQ(Formula.TextOf(ElementAt(Formula.Root, Case.Pos)), Case.Element);
  }
}

// Each row lists, for the formula's "(" tokens in text order, the element the pair encloses.
TEST_F(ElementSpansTest, ElementAPairEncloses) {
  struct TCase {
    const char *Formula;
    std::vector<std::string> Enclosed;
  } const Cases[] = {
      {"(1)", {"1"}},
      {"(1)+2", {"1"}},
      {"-(1)", {"1"}},
      {"( 1 )", {"1"}},
      {"(x)", {"(X)"}},
      {"((a+b))", {"((A+B))", "((A+B))"}},
      {"2*(x+1)", {"(X+1)"}},
      {"sin(x)", {"(X)"}},
      {"sin((x))", {"((X))", "(X)"}},
      {"sqrt(x+1)/(2)", {"(X+1)", "2"}},
      {"sin(x,(2))", {"(X,(2))", "2"}},
      {"x+(y", {"nil"}}, // fatal: no tree, and the "(" has no partner
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Formula);
    const TSpannedFormula Formula(Case.Formula);
    const TTokenMap Tokens(Formula.Parser);
    std::vector<std::string> Enclosed;
    for (int32_t I = 0; I < Tokens.Count(); ++I)
      if (Tokens.Is(I, "("))
        Enclosed.push_back(Formula.TextOf(EnclosedElement(Formula.Root, Tokens, I)));
    EXPECT_EQ(Enclosed, Case.Enclosed);
  }
}

// Character cells: SIN(X)+1 is "SIN" at 0..2, its parentheses at 3 and 5, X at 4, " + " at
// 6..8 and 1 at 9; everything is one unit high.
TEST_F(ElementSpansTest, SmallestElementAtAPoint) {
  const TSpannedFormula Formula("sin(x)+1");
  struct TCase {
    int32_t X, Y;
    const char *Element;
  } const Cases[] = {
      {0, 0, "SIN"}, {3, 0, "(X)"},  {4, 0, "X"},   {7, 0, "+"},
      {9, 0, "1"},   {10, 0, "nil"}, {4, 1, "nil"}, {-1, 0, "nil"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(std::to_string(Case.X) + "," + std::to_string(Case.Y));
    EXPECT_EQ(Formula.TextOf(ElementAtPoint(Formula.Root, Case.X, Case.Y)), Case.Element);
  }
}
