// Tests of the tree builder: the elements made from postfix, the parenthesis rules, the test
// formula's shape and postfix that cannot be built.
#include "typeset/TreeBuilder.h"

#include "language/ConfigFile.h"
#include "language/FuncOper.h"
#include "language/ITParser.h"
#include "language/NameTablesScope.h"
#include "typeset/BuiltTree.h"
#include "typeset/DrawLog.h"

#include <gtest/gtest.h>

using namespace zelmora;

// Feeds postfix to the tree builder and compares the elements it makes, either from hand-written
// notation through TBuiltTree or from a formula that TTranslatedTree scans, translates and builds.
// Operators and call ends join earlier elements until a complete formula leaves one child under
// the root; leftovers of incomplete postfix remain there as siblings. The postfix holds no
// parentheses, so the builder derives them from the priorities of an operation and its operands.
// BuildRoot, through which loose elements measure, must be nil again after a build.
TEST(TreeBuilderTest, ParenthesesByPriority) {
  // Priorities are 2 for +, 3 for * and MOD, 5 for a unary sign and 255 for XOR. An operand of
  // lower priority gets parentheses: A + B under MOD (2 < 3), and even -A under XOR (5 < 255). At
  // equal priority the left operand goes without, while the right one keeps them where the
  // grouping matters, as in A - (B - C) but not A + (B + C). The operands of a fraction need none,
  // because the bar groups them.
  struct TCase {
    const char *Formula;
    const char *Postfix;
    const char *Flat;
  } const Cases[] = {
      {"A-B-C", "A )0 B )0 - C )0 -", "A - B - C"},
      {"A-(B-C)", "A )0 B )0 C )0 - -", "A - (B - C)"},
      {"A-(B+C)", "A )0 B )0 C )0 + -", "A - (B + C)"},
      {"A+(B+C)", "A )0 B )0 C )0 + +", "A + B + C"},
      {"A*(B+C)", "A )0 B )0 C )0 + *", "A * (B + C)"},
      {"(A+B)*C", "A )0 B )0 + C )0 *", "(A + B) * C"},
      {"A*(B*C)", "A )0 B )0 C )0 * *", "A * B * C"},
      {"A/(B*C)", "A )0 B )0 C )0 * /", "A / B * C"},
      {"-(A+B)", "A )0 B )0 + u-", "-(A + B)"},
      {"-(-A)", "A )0 u- u-", "-(-A)"},
      {"-A+B", "A )0 u- B )0 +", "-A + B"},
      {"1/(X+1)", "1 X )0 1 + /", "1 / X + 1"},
      {"(A+B) MOD C", "A )0 B )0 + C )0 MOD", "(A + B) MOD C"},
      {"A XOR (B*C)", "A )0 B )0 C )0 * XOR", "A XOR (B * C)"},
      {"(-A) XOR (B+C)", "A )0 u- B )0 C )0 + XOR", "(-A) XOR (B + C)"},
      {"A XOR B XOR C", "A )0 B )0 XOR C )0 XOR", "A XOR B XOR C"},
      {"SIN(A+B)*2", "SIN:1 A )0 B )0 + )1 2 *", "SIN(A + B) * 2"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Formula);
    const TBuiltTree Tree(Case.Postfix);
    ASSERT_EQ(Tree.Root.Count, 1);
    EXPECT_EQ(Flatten(Tree.At("")), Case.Flat);
  }
}

TEST(TreeBuilderTest, ElementsByItem) {
  const TBuiltTree Tree("SIN:1 X )0 )1 1 +");
  const TElement &Sum = Tree.At("");
  EXPECT_EQ(Sum.Kind, ekBinary);
  EXPECT_EQ(Sum.Count, 3);
  EXPECT_EQ(Tree.At("0").Kind, ekCall);
  EXPECT_EQ(Tree.At("00").Kind, ekFunctionName);
  EXPECT_EQ(Tree.At("00").Text, "SIN");
  EXPECT_EQ(Tree.At("01").Kind, ekArgList);
  // A name without arguments is still a call with a name element inside, so X is found one level
  // further down.
  EXPECT_EQ(Tree.At("010").Kind, ekCall);
  EXPECT_EQ(Tree.At("0100").Kind, ekName);
  EXPECT_EQ(Tree.At("1").Text, " + ");
  EXPECT_EQ(Tree.At("2").Kind, ekNumber);
  EXPECT_EQ(Tree.At("2").Text, "1");
  EXPECT_EQ(Tree.At("2").Parent, &Sum);
  EXPECT_EQ(Sum.Parent, &Tree.Root);
}

TEST(TreeBuilderTest, TestFormulaShape) {
  // sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)
  const TBuiltTree Tree("SQRT:1 SQRT:1 SQRT:1 SQRT:1 SQRT:1 X )0 )1 )1 )1 )1 )1 2 / "
                        "SIN:1 1 X )0 / 1 SQR:1 X )0 )1 1 + / + 1 + )1 +");
  ASSERT_EQ(Tree.Root.Count, 1);
  // Flatten writes the texts in tree order: each v is a root sign, and 2X is the square, whose
  // sign stands before its argument in the tree.
  EXPECT_EQ(Flatten(Tree.At("")), "vvvvvX / 2 + SIN(1 / X + 1 / 2X + 1 + 1)");
  EXPECT_EQ(Tree.At("").Text, "+");
  EXPECT_EQ(Tree.At("0").Text, "/");
  // Each root takes two levels of the path: child 0 of a call is the root sign and child 1 the
  // argument list that holds the next call. The calls are therefore at 00, 0010, 001010 and so on.
  std::string Path = "0";
  for (int Depth = 0; Depth < 5; ++Depth) {
    Path += "0";
    EXPECT_EQ(Tree.At(Path).Kind, ekCall);
    EXPECT_EQ(Tree.At(Path + "0").Kind, ekRoot);
    Path += "1";
  }
  EXPECT_EQ(Tree.At("02").Text, "2");
  EXPECT_EQ(Tree.At("20").Text, "SIN");
  EXPECT_TRUE(Tree.At("21").Bracketed);
  EXPECT_EQ(Tree.At("2100").Text, "+") << "1/x + 1/(x²+1), then + 1";
  EXPECT_EQ(Tree.At("21002").Text, "/");
  EXPECT_EQ(Tree.At("210022").Kind, ekBinary) << "the denominator x² + 1";
  EXPECT_FALSE(Tree.At("210022").Bracketed);
  EXPECT_EQ(Tree.At("2100220").Kind, ekCall);
  EXPECT_EQ(Tree.At("21002200").Kind, ekSquare);
  // The left fraction sets the height and the text line. Its numerator of five nested roots is 11
  // high, so the text line is at 11 + 1 = 12 and the height is 11 + 4 + 1 = 16.
  EXPECT_EQ(BoxOf(Tree.At("")), (TBox{0, 0, 53, 16, 12}));
}

TEST(TreeBuilderTest, SignsAndBarsDraw) {
  TDrawLog Root;
  const auto Items = ParsePostfix("1 23 / X )0 *");
  BuildElementTree(&Root, Items);
  Root.Draw();
  // The fraction's sign appears as a line at 1 + 2 = 3, as wide as the denominator 23, and not as
  // text. The times sign and X are drawn at Y = 2, the fraction's text line.
  EXPECT_EQ(Root.Calls, (std::vector<std::string>{"text 0,0 1 0", "hline 0,3 2", "text 0,5 23 0",
                                                  "text 2,2  *  11", "text 5,2 X 7"}));
  Root.Done();
}

// A root that answers the measures from its own metrics sees them asked in the builder's
// order: for a binary operation the right operand's parentheses, the left operand's, then the
// sign.
TEST(TreeBuilderTest, MeasuresAnOperationsPartsInOrder) {
  class TMeasureLog : public TElement {
  public:
    mutable std::vector<std::string> Calls;
    int32_t TextWidth(std::string_view S, int32_t) const override {
      Calls.push_back("width " + std::string(S));
      return static_cast<int32_t>(S.size());
    }
    // RightBracketWidth keeps its default and logs nothing, so each parenthesised sum leaves one
    // entry.
    int32_t LeftBracketWidth(int32_t, int32_t) const override {
      Calls.push_back("left bracket");
      return 1;
    }
  } Root;
  const auto Items = ParsePostfix("A )0 B )0 + C )0 D )0 + *");
  BuildElementTree(&Root, Items);
  EXPECT_EQ(Root.Calls,
            (std::vector<std::string>{"width A", "width B", "width  + ", "width C", "width D",
                                      "width  + ", "left bracket", "left bracket", "width  * "}));
  Root.Done();
}

TEST(TreeBuilderTest, WalkEndsAtTheEndItemOrTheSpan) {
  struct TCase {
    const char *Postfix;
    int32_t Count;
  } const Cases[] = {
      {"", 0},    {"END", 0}, {"END 1", 0}, {"1 END 2", 1},
      {"1 2", 2}, {"X", 1}, // a name at the end of the span, with no call end to look at
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Postfix);
    const TBuiltTree Tree(Case.Postfix);
    EXPECT_EQ(Tree.Root.Count, Case.Count);
    EXPECT_EQ(BuildRoot, nullptr);
  }
}

TEST(TreeBuilderTest, AppendsToTheRootWithoutClearingIt) {
  TElement Root;
  Root.Insert(new TElement);
  const auto Items = ParsePostfix("1 END");
  EXPECT_EQ(BuildElementTree(&Root, Items), &Root);
  EXPECT_EQ(Root.Count, 2);
  EXPECT_EQ(BuildElementTree(nullptr, Items), nullptr);
  Root.Done();
}

// Postfix that no translation produces: what cannot be built is skipped, what was made stays
// under the root (the sanitizer runs see that nothing leaks).
TEST(TreeBuilderTest, SkipsWhatItCannotBuild) {
  // An operator short of operands leaves what is there, so "1 +" keeps the 1. A call end is
  // skipped when no function name stands where its count says, as in "1 2 )1". The raw kinds 4, 9
  // and 200 make no element, so the + after them still joins 1 and 2.
  struct TCase {
    const char *Postfix;
    const char *Flat; // the root's children, flattened, joined by "|"
  } const Cases[] = {
      {"+", ""},
      {"u-", ""},
      {"1 +", "1"},
      {"1 u- +", "-1"},
      {")0", ""},
      {"1 )0", "1"},
      {"1 2 )1", "1|2"},
      {"X )3", "X"},
      {"F:2 1 )2", "F|1"},
      {"1 X )0 )1", "1|X"},
      {"1 #4 #9 #200 2 +", "1 + 2"},
      {"1 2 / X", "1 / 2|X"},
      {"SIN:1 X )0 )1 )1 1 +", "SIN(X) + 1"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Postfix);
    const TBuiltTree Tree(Case.Postfix);
    std::string Flat;
    for (int32_t I = 0; I < Tree.Root.Count; ++I)
      Flat += (I > 0 ? "|" : "") + Flatten(*Tree.Root.Child(I));
    EXPECT_EQ(Flat, Case.Flat);
    EXPECT_EQ(BuildRoot, nullptr);
  }
}

namespace {

void ExpectSameTree(const TElement &Actual, const TElement &Expected) {
  EXPECT_EQ(Actual.Kind, Expected.Kind);
  EXPECT_EQ(Actual.Text, Expected.Text);
  EXPECT_EQ(BoxOf(Actual), BoxOf(Expected)) << Actual.Text;
  EXPECT_EQ(Actual.Bracketed, Expected.Bracketed) << Actual.Text;
  EXPECT_EQ(Actual.Priority, Expected.Priority) << Actual.Text;
  // Fatal, so the loop does not ask for a child that one tree lacks. It ends this call alone; the
  // callers go on to compare the siblings.
  ASSERT_EQ(Actual.Count, Expected.Count) << Actual.Text;
  for (int32_t I = 0; I < Actual.Count; ++I)
    ExpectSameTree(*Actual.Child(I), *Expected.Child(I));
}

/// The tree that a formula's translation builds under a plain root, through BuildTree.
class TTranslatedTree {
public:
  explicit TTranslatedTree(const char *Formula) {
    // The order matters: Translate works on what Scan has read, and BuildTree hands on the postfix
    // that Translate made.
    Parser.Scan(Formula);
    Parser.Translate();
    Built = Parser.BuildTree(&Root);
  }
  ~TTranslatedTree() {
    Root.Done();
    Parser.Done();
  }
  // A copy would leave Built pointing at the other object's Root, and TElement cannot be copied
  // anyway.
  TTranslatedTree(const TTranslatedTree &) = delete;
  TTranslatedTree &operator=(const TTranslatedTree &) = delete;

  TExprParser Parser;
  TElement Root;
  const TElement *Built = nullptr; ///< What BuildTree returned.
};

} // namespace

// The translator's postfix, handed on by BuildTree, gives the trees of the hand-written postfix.
class TranslatedTreeTest : public testing::Test {
protected:
  // Tables is a member and so constructed before SetUp runs, which means the operator word is
  // added while that scope is in force.
  void SetUp() override { ASSERT_TRUE(AddOperatorWord("XOR")); }

  const TNameTablesScope Tables{"", "X Y Z A B C"};
};

TEST_F(TranslatedTreeTest, SameTreesAsTheHandWrittenPostfix) {
  struct TCase {
    const char *Formula;
    const char *Postfix;
  } const Cases[] = {
      {"sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)",
       "SQRT:1 SQRT:1 SQRT:1 SQRT:1 SQRT:1 X )0 )1 )1 )1 )1 )1 2 / "
       "SIN:1 1 X )0 / 1 SQR:1 X )0 )1 1 + / + 1 + )1 +"},
      {"a-(b-c)", "A )0 B )0 C )0 - -"},
      {"(a+b)*c", "A )0 B )0 + C )0 *"},
      {"-(a+b)", "A )0 B )0 + u-"},
      {"1/(x+1)", "1 X )0 1 + /"},
      {"a xor (b*c)", "A )0 B )0 C )0 * XOR"},
      {"(1/x)/2", "1 X )0 / 2 /"},
      {"sqr(abs(x))", "SQR:1 ABS:1 X )0 )1 )1"},
      {"pi", "PI )0"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Formula);
    const TTranslatedTree Tree(Case.Formula);
    ASSERT_EQ(Tree.Parser.Status, stOk);
    EXPECT_EQ(Tree.Built, &Tree.Root);
    EXPECT_EQ(BuildRoot, nullptr);
    const TBuiltTree Expected(Case.Postfix);
    ASSERT_EQ(Tree.Root.Count, 1);
    ExpectSameTree(*Tree.Root.Child(0), Expected.At(""));
  }
}

// A drawing reads back as its text: a right operand of equal priority under "*" or an operator
// word keeps its parentheses unless it is a product under "*" or a fraction.
TEST_F(TranslatedTreeTest, OperatorWordsKeepTheParenthesesThatCarryMeaning) {
  for (const char *Word : {"MOD", "DIV", "SHL"})
    ASSERT_TRUE(AddOperatorWord(Word));
  // Operators of equal priority are read from left to right, so a dropped pair could change the
  // value: 7 mod (2*3) is 1, but 7 mod 2*3 is 3. A product under * can lose its pair, since
  // 2*(3*4) equals 2*3*4.
  struct TCase {
    const char *Formula;
    const char *Flat;
  } const Cases[] = {
      {"x*(y mod z)", "X * (Y MOD Z)"},
      {"(x*y) mod z", "X * Y MOD Z"},
      {"x mod (y*z)", "X MOD (Y * Z)"},
      {"(x mod y)*z", "X MOD Y * Z"},
      {"x div (y div z)", "X DIV (Y DIV Z)"},
      {"x div y div z", "X DIV Y DIV Z"},
      {"x shl (y shl 2)", "X SHL (Y SHL 2)"},
      {"x shl y shl 2", "X SHL Y SHL 2"},
      {"x shl (y mod z)", "X SHL (Y MOD Z)"},
      {"x*(y*z)", "X * Y * Z"},
      {"x*(y/z)", "X * Y / Z"},
      {"x mod (y/z)", "X MOD Y / Z"},
      {"x/(y mod z)", "X / Y MOD Z"}, // the fraction's bar groups it
      {"x-(y-z)", "X - (Y - Z)"},
      {"x+(y+z)", "X + Y + Z"},
      {"-(-x)", "-(-X)"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Formula);
    const TTranslatedTree Tree(Case.Formula);
    ASSERT_EQ(Tree.Parser.Status, stOk);
    ASSERT_EQ(Tree.Root.Count, 1);
    EXPECT_EQ(Flatten(*Tree.Root.Child(0)), Case.Flat);
  }
}

TEST_F(TranslatedTreeTest, AnEmptyFormulaBuildsNothing) {
  const TTranslatedTree Tree("");
  // With nothing to build the root stays without children, and the destructor's Done then runs on
  // an empty root.
  EXPECT_EQ(Tree.Root.Count, 0);
  EXPECT_EQ(BuildRoot, nullptr);
}
