// Tests of calls: ordinary functions, the root sign, the bars, the raised 2, bare names.
#include "typeset/CallElement.h"
#include "typeset/ArgListElement.h"
#include "typeset/BuiltTree.h"
#include "typeset/DrawLog.h"
#include "typeset/TreeBuilder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zelmora;

// Builds calls from hand-written postfix and compares their boxes, parentheses, drawing calls and
// parts with literal values. In that notation "SIN:1" opens a call with one argument and ")1"
// closes it, while "X )0" is a bare name. A call holds its name as child 0 and, if it has
// arguments, their list as child 1. Tests of layout and parts read the tree through TBuiltTree;
// the drawing tests build under a TDrawLog, call Draw and read its log.
TEST(CallElementTest, Geometry) {
  // Boxes are in the root's coordinates, not the parent's: in SIN(X) the list starts at 3 and X,
  // past the parenthesis, at 4. SQR keeps its name as child 0 although it stands to the right: X +
  // 1 is 5 wide, its parentheses make 7, so the raised 2 is at 7 and the call is 8 wide. With two
  // arguments SQRT and SQR are laid out as ordinary calls, hence 4 + 6 = 10 for SQRT(X,1).
  const TGeometryCase Cases[] = {
      {"X", "X )0", "", {0, 0, 1, 1, 0}},
      {"SIN(X)", "SIN:1 X )0 )1", "", {0, 0, 6, 1, 0}},
      {"SIN(X)", "SIN:1 X )0 )1", "0", {0, 0, 3, 1, 0}},
      {"SIN(X)", "SIN:1 X )0 )1", "1", {3, 0, 3, 1, 0}},
      {"SIN(X)", "SIN:1 X )0 )1", "10", {4, 0, 1, 1, 0}},
      {"SQRT(X)", "SQRT:1 X )0 )1", "", {0, 0, 7, 3, 2}},
      {"SQRT(X)", "SQRT:1 X )0 )1", "0", {0, 2, 1, 1, 0}},
      {"SQRT(X)", "SQRT:1 X )0 )1", "1", {1, 2, 1, 1, 2}},
      {"SQRT(X)", "SQRT:1 X )0 )1", "10", {1, 2, 1, 1, 0}},
      {"ABS(X)", "ABS:1 X )0 )1", "", {0, 0, 5, 1, 0}},
      {"ABS(X)", "ABS:1 X )0 )1", "10", {2, 0, 1, 1, 0}},
      {"SQR(X)", "SQR:1 X )0 )1", "", {0, 0, 2, 1, 0}},
      {"SQR(X)", "SQR:1 X )0 )1", "0", {1, 0, 1, 1, 0}},
      {"SQR(X)", "SQR:1 X )0 )1", "1", {0, 0, 1, 1, 0}},
      {"SQR(X+1)", "SQR:1 X )0 1 + )1", "", {0, 0, 8, 1, 0}},
      {"SQR(X+1)", "SQR:1 X )0 1 + )1", "0", {7, 0, 1, 1, 0}},
      {"SQR(1/2)", "SQR:1 1 2 / )1", "", {0, 0, 4, 6, 2}},
      {"SQRT(1/2)", "SQRT:1 1 2 / )1", "", {0, 0, 7, 8, 4}},
      {"SQRT(X,1)", "SQRT:2 X )0 1 )2", "", {0, 0, 10, 1, 0}},
      {"SQR(X,1)", "SQR:2 X )0 1 )2", "1", {3, 0, 6, 1, 0}},
  };
  ExpectGeometry(Cases);
}

// A bare name is still a call, but it gets no empty argument list, so code that reads child 1 must
// check Count first.
TEST(CallElementTest, ANameWithoutArgumentsHoldsOnlyTheName) {
  const TBuiltTree Tree("PI )0");
  const TElement &Call = Tree.At("");
  EXPECT_EQ(Call.Kind, ekCall);
  ASSERT_EQ(Call.Count, 1);
  EXPECT_EQ(Call.Child(0)->Kind, ekName);
  EXPECT_EQ(Call.Child(0)->Text, "PI");
}

// One-argument ABS and SQRT need no parentheses, as bars and root sign enclose the argument. SQR
// omits them only around a number, a bare name, or a call that is itself drawn with bars or a root
// sign; a nested SQR gets them.
TEST(CallElementTest, WhichArgumentsGetParentheses) {
  struct TCase {
    const char *Formula;
    const char *Postfix;
    bool Bracketed;
  } const Cases[] = {
      {"SIN(X)", "SIN:1 X )0 )1", true},
      {"SQRT(X,1)", "SQRT:2 X )0 1 )2", true},
      {"ABS(X+1)", "ABS:1 X )0 1 + )1", false},
      {"SQRT(X+1)", "SQRT:1 X )0 1 + )1", false},
      {"SQR(2)", "SQR:1 2 )1", false},
      {"SQR(X)", "SQR:1 X )0 )1", false},
      {"SQR(PI)", "SQR:1 PI )0 )1", false},
      {"SQR(X+1)", "SQR:1 X )0 1 + )1", true},
      {"SQR(-X)", "SQR:1 X )0 u- )1", true},
      {"SQR(SIN(X))", "SQR:1 SIN:1 X )0 )1 )1", true},
      {"SQR(ABS(X))", "SQR:1 ABS:1 X )0 )1 )1", false},
      {"SQR(SQRT(X))", "SQR:1 SQRT:1 X )0 )1 )1", false},
      {"SQR(SQR(X))", "SQR:1 SQR:1 X )0 )1 )1", true},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Formula);
    const TBuiltTree Tree(Case.Postfix);
    // The flag is on the argument list (child 1), not on the argument inside it.
    EXPECT_EQ(Tree.At("1").Bracketed, Case.Bracketed);
  }
}

TEST(CallElementTest, DrawsTheRootSignOverTheWholeCall) {
  TDrawLog Root;
  const auto Items = ParsePostfix("SQRT:1 X )0 )1");
  BuildElementTree(&Root, Items);
  Root.Draw();
  // call box {0, 0, 7, 3}: a third of the height is 1, the name is 1 wide
  EXPECT_EQ(Root.CallsOf("line"),
            (std::vector<std::string>{"line 0,1 0,1", "line 0,1 0,3", "line 1,1 1,3",
                                      "line 0,3 -1,0", "line -1,0 5,0", "line 5,0 5,5"}));
  // X is the only text: the name SQRT keeps a box one cell wide in the tree but is never written
  // out.
  EXPECT_EQ(Root.CallsOf("text"), std::vector<std::string>{"text 1,2 X 7"});
  Root.Done();
}

// Each bar is two vertical strokes one unit apart, at 0 and 1 and at 3 and 4, which leaves X at 2
// in a box 5 wide.
TEST(CallElementTest, DrawsTheAbsBarsTwoUnitsThick) {
  TDrawLog Root;
  const auto Items = ParsePostfix("ABS:1 X )0 )1");
  BuildElementTree(&Root, Items);
  Root.Draw();
  EXPECT_EQ(Root.CallsOf("line"), (std::vector<std::string>{"line 0,0 0,1", "line 1,0 1,1",
                                                            "line 3,0 3,1", "line 4,0 4,1"}));
  EXPECT_EQ(Root.CallsOf("text"), std::vector<std::string>{"text 2,0 X 7"});
  Root.Done();
}

TEST(CallElementTest, DrawsAnOrdinaryCallWithItsParentheses) {
  TDrawLog Root;
  // Two formulas under one root: both start at 0,0, as the root does not set its children side by
  // side.
  const auto Items = ParsePostfix("SIN:1 X )0 )1 SQR:1 X )0 )1");
  BuildElementTree(&Root, Items);
  Root.Draw();
  // The whole log is compared, so order counts and an extra stroke would fail. SQR's raised 2
  // comes before its X because drawing follows child order, and no brackets appear around that X.
  EXPECT_EQ(Root.Calls,
            (std::vector<std::string>{"text 0,0 SIN 2", "open 3,0 h1 t0", "text 4,0 X 7",
                                      "close 5,0 h1 t0", "text 1,0 2 14", "text 0,0 X 7"}));
  Root.Done();
}

// What the exporters and the dialog read of a call: its name, its arguments in order (not the
// separators between them) and their count; nothing of an element that is no call.
TEST(CallElementTest, PartsAndArguments) {
  struct TCase {
    const char *Postfix;
    const char *Name;
    std::vector<const char *> Arguments;
  } const Cases[] = {
      {"PI )0", "PI", {}},
      {"SIN:1 X )0 )1", "SIN", {"X"}},
      {"F:3 1 X )0 Y )0 + 2 )3", "F", {"1", "X + Y", "2"}},
      {"SQR:1 X )0 1 + )1", "2", {"X + 1"}}, // SQR's name element is the raised 2
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Postfix);
    const TBuiltTree Tree(Case.Postfix);
    const TElement &Call = Tree.At("");
    const TCallParts Parts = CallPartsOf(Call);
    ASSERT_NE(Parts.Name, nullptr);
    EXPECT_EQ(Parts.Name->Text, Case.Name);
    const auto Count = static_cast<int32_t>(Case.Arguments.size());
    EXPECT_EQ(CallArgumentCount(Call), Count);
    // A bare name has a null Args; Count is then 0, so the loop below never dereferences it.
    EXPECT_EQ(Parts.Args == nullptr, Count == 0);
    for (int32_t I = 0; I < Count; ++I) {
      const TElement *Argument = ArgumentOf(*Parts.Args, I);
      ASSERT_NE(Argument, nullptr);
      // The argument's text has no outer parentheses even for SQR(X+1), since the list carries
      // them.
      EXPECT_EQ(Flatten(*Argument), Case.Arguments[static_cast<size_t>(I)]);
    }
    if (Parts.Args != nullptr) {
      EXPECT_EQ(ArgumentCount(*Parts.Args), Count);
      // For F the list has five children, so index 3 is a separator there; it must give null
      // because only three arguments exist.
      EXPECT_EQ(ArgumentOf(*Parts.Args, Count), nullptr);
      EXPECT_EQ(ArgumentOf(*Parts.Args, -1), nullptr);
    }
  }
  const TBuiltTree Sum("1 2 +");
  EXPECT_EQ(CallPartsOf(Sum.At("")).Name, nullptr) << "an operation is no call";
  EXPECT_EQ(CallArgumentCount(Sum.At("")), 0);
  EXPECT_EQ(ArgumentCount(Sum.At("")), 0) << "nor an argument list";
  EXPECT_EQ(ArgumentOf(Sum.At(""), 0), nullptr);
}
