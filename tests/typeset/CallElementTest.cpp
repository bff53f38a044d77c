// Tests of calls: ordinary functions, the root sign, the bars, the raised 2, bare names.
#include "typeset/BuiltTree.h"
#include "typeset/DrawLog.h"
#include "typeset/TreeBuilder.h"

#include <gtest/gtest.h>

using namespace zelmora;

TEST(CallElementTest, Geometry) {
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

TEST(CallElementTest, ANameWithoutArgumentsHoldsOnlyTheName) {
  const TBuiltTree Tree("PI )0");
  const TElement &Call = Tree.At("");
  EXPECT_EQ(Call.Kind, ekCall);
  ASSERT_EQ(Call.Count, 1);
  EXPECT_EQ(Call.Child(0)->Kind, ekName);
  EXPECT_EQ(Call.Child(0)->Text, "PI");
}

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
  EXPECT_EQ(Root.CallsOf("text"), std::vector<std::string>{"text 1,2 X 7"});
  Root.Done();
}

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
  const auto Items = ParsePostfix("SIN:1 X )0 )1 SQR:1 X )0 )1");
  BuildElementTree(&Root, Items);
  Root.Draw();
  EXPECT_EQ(Root.Calls,
            (std::vector<std::string>{"text 0,0 SIN 2", "open 3,0 h1 t0", "text 4,0 X 7",
                                      "close 5,0 h1 t0", "text 1,0 2 14", "text 0,0 X 7"}));
  Root.Done();
}
