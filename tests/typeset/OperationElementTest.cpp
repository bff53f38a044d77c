// Tests of the unary, row and fraction arrangements, with the character-cell defaults.
#include "typeset/OperationElement.h"
#include "typeset/BuiltTree.h"

#include <gtest/gtest.h>

using namespace zelmora;

// Checks how operation elements place their operands and sign, using trees built from compact
// postfix. A path such as "10" picks child 1 and then its child 0, and "" is the operation itself;
// a box lists X, Y, width, height and text line. A binary operation holds left operand, sign and
// right operand in that order, a unary one its sign and operand. A fraction stacks its parts,
// while other binary operations set them side by side on one text line. OperandsOf finds the
// operands again in such a tree.
TEST(OperationElementTest, Geometry) {
  // With a numerator of height N and a denominator of height D, the text line is at N + 1, the bar
  // at N + 2, the denominator at N + 4, and the height is N + 4 + D. So 1/2 gives 2, 3, 5 and 6,
  // and (1/2)/3 with N = 6 gives 7, 8, 10 and 11.
  const TGeometryCase Cases[] = {
      {"1/2", "1 2 /", "", {0, 0, 1, 6, 2}},
      {"1/2", "1 2 /", "0", {0, 0, 1, 1, 0}},
      {"1/2", "1 2 /", "1", {0, 3, 1, 1, 0}}, // the bar
      {"1/2", "1 2 /", "2", {0, 5, 1, 1, 0}},
      {"12/3", "12 3 /", "2", {0, 5, 1, 1, 0}}, // (2 - 1) div 2 = 0
      {"1/23", "1 23 /", "0", {0, 0, 1, 1, 0}},
      {"1/234", "1 234 /", "0", {1, 0, 1, 1, 0}},
      {"1+2", "1 2 +", "", {0, 0, 5, 1, 0}},
      {"1+2", "1 2 +", "1", {1, 0, 3, 1, 0}},
      {"1+2", "1 2 +", "2", {4, 0, 1, 1, 0}},
      {"-1", "1 u-", "", {0, 0, 2, 1, 0}},
      {"-1", "1 u-", "0", {0, 0, 1, 1, 0}},
      {"-1", "1 u-", "1", {1, 0, 1, 1, 0}},
      // a row lines its operands up on the fraction's text line
      {"1/2+3", "1 2 / 3 +", "", {0, 0, 5, 6, 2}},
      {"1/2+3", "1 2 / 3 +", "1", {1, 2, 3, 1, 0}},
      {"1/2+3", "1 2 / 3 +", "2", {4, 2, 1, 1, 0}},
      {"3+1/2", "3 1 2 / +", "0", {0, 2, 1, 1, 0}},
      // the sign stays at the top-left corner of a unary operation
      {"-(1/2)", "1 2 / u-", "", {0, 0, 4, 6, 2}},
      {"-(1/2)", "1 2 / u-", "0", {0, 0, 1, 1, 0}},
      {"-(1/2)", "1 2 / u-", "1", {1, 0, 3, 6, 2}},
      {"-(1/2)", "1 2 / u-", "10", {2, 0, 1, 1, 0}},
      // nested fractions: a margin of a blank on each side of the numerator
      {"(1/2)/3", "1 2 / 3 /", "", {0, 0, 3, 11, 7}},
      {"(1/2)/3", "1 2 / 3 /", "0", {0, 0, 3, 6, 2}},
      {"(1/2)/3", "1 2 / 3 /", "00", {1, 0, 1, 1, 0}},
      {"(1/2)/3", "1 2 / 3 /", "1", {0, 8, 3, 1, 0}},
      {"(1/2)/3", "1 2 / 3 /", "2", {1, 10, 1, 1, 0}},
      {"1/(2/3)", "1 2 3 / /", "", {0, 0, 3, 11, 2}},
      {"1/(2/3)", "1 2 3 / /", "0", {1, 0, 1, 1, 0}},
      {"1/(2/3)", "1 2 3 / /", "2", {0, 5, 3, 6, 2}},
      // only the numerator gets the margin when both are fractions
      {"(1/2)/(3/4)", "1 2 / 3 4 / /", "0", {0, 0, 3, 6, 2}},
      {"(1/2)/(3/4)", "1 2 / 3 4 / /", "2", {1, 10, 1, 6, 2}},
  };
  ExpectGeometry(Cases);
}

// The text of a binary sign carries a blank on each side, which makes " + " three columns wide; a
// unary sign has none. XOR ranks at 255, above even the unary sign's 5.
TEST(OperationElementTest, KindsPrioritiesAndSigns) {
  struct TCase {
    const char *Postfix;
    int32_t Kind;
    int32_t Priority;
    const char *SignText;
    int32_t SignKind;
  } const Cases[] = {
      {"1 u-", ekUnary, 5, "-", ekSign},          {"1 2 +", ekBinary, 2, " + ", ekSign},
      {"1 2 *", ekBinary, 3, " * ", ekTimesSign}, {"1 2 /", ekBinary, 3, " / ", ekSign},
      {"1 2 MOD", ekBinary, 3, " MOD ", ekSign},  {"1 2 XOR", ekBinary, 255, " XOR ", ekSign},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Postfix);
    const TBuiltTree Tree(Case.Postfix);
    const TElement &Op = Tree.At("");
    EXPECT_EQ(Op.Kind, Case.Kind);
    EXPECT_EQ(Op.Priority, Case.Priority);
    const TElement &Sign = Tree.At(Op.Kind == ekUnary ? "0" : "1");
    EXPECT_EQ(Sign.Text, Case.SignText);
    EXPECT_EQ(Sign.Kind, Case.SignKind);
  }
}

TEST(OperationElementTest, Operands) {
  struct TCase {
    const char *Postfix;
    const char *Left; ///< nil: no left operand
    const char *Right;
  } const Cases[] = {
      {"1 u-", nullptr, "1"},
      {"1 2 +", "1", "2"},
      {"X )0 1 + 2 /", "X + 1", "2"},
      {"1 X )0 u- *", "1", "-X"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Postfix);
    const TBuiltTree Tree(Case.Postfix);
    const TOperands Operands = OperandsOf(Tree.At(""));
    // Compared before an operand is read, and fatal, so a missing operand ends the test instead of
    // being dereferenced.
    ASSERT_EQ(Operands.Left == nullptr, Case.Left == nullptr);
    if (Case.Left != nullptr) {
      EXPECT_EQ(Flatten(*Operands.Left), Case.Left);
    }
    ASSERT_NE(Operands.Right, nullptr);
    EXPECT_EQ(Flatten(*Operands.Right), Case.Right);
  }
  const TBuiltTree Call("SIN:1 X )0 )1");
  const TOperands None = OperandsOf(Call.At(""));
  EXPECT_EQ(None.Left, nullptr) << "a call is no operation";
  EXPECT_EQ(None.Right, nullptr);
}
