// Tests of the text helpers.
#include "language/ItpUtils.h"

#include <gtest/gtest.h>

#include <string>

using namespace zelmora;

// Checks the text helpers with plain values in and out, no tables or parser needed.
// NormalizeFormula gets the most cases: it folds letters to capitals, makes one blank of a run of
// blanks and one sign of a run of signs, where an even number of minuses gives + and an odd one
// gives -.
TEST(ItpUtilsTest, NormalizeFormula) {
  const struct {
    std::string Text;
    std::string Normalized;
  } Rows[] = {
      {"sin(x)  +  1", "SIN(X) + 1"},
      {"2+-3", "2-3"},
      {"--x", "+X"},
      {"2-+-3", "2+3"},
      {"- -x", "- -X"},
      {"", ""},
      {"a", "A"},
      {"-", "-"},
      {"   ", " "},
      {" x ", " X "},
      {"x\t\ty", "X\t\tY"},
      {"\xE0+-b", "\xE0-B"},
      {"x---", "X-"},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Text);
    EXPECT_EQ(NormalizeFormula(Row.Text), Row.Normalized);
  }
}

TEST(ItpUtilsTest, NormalizeKeepsAtMost255CharactersAfterASign) {
  const std::string Tail(300, 'x');
  EXPECT_EQ(NormalizeFormula("1+" + Tail), "1+" + std::string(255, 'X'));
  EXPECT_EQ(NormalizeFormula(Tail), std::string(300, 'X')) << "no sign, no cut";
  // The 255 are counted after blanks are collapsed.
  EXPECT_EQ(NormalizeFormula("+" + std::string(10, ' ') + Tail), "+ " + std::string(254, 'X'));
}

TEST(ItpUtilsTest, NormalizeIntoAFixedBufferReportsTheFullLength) {
  char Buffer[4];
  // The result is the length of the whole text A B-C, not of what fitted. The buffer gets the
  // first 4 characters and no closing NUL, hence the explicit length below.
  EXPECT_EQ(NormalizeFormula("a  b+-c", Buffer), 5u);
  EXPECT_EQ(std::string(Buffer, 4), "A B-");
}

TEST(ItpUtilsTest, LowerLatinChangesOnlyCapitals) {
  EXPECT_EQ(LowerLatin("SQRT2_A"), "sqrt2_a");
  // @ and [ are the neighbours of A and Z in ASCII, so they catch a range that is one too wide.
  EXPECT_EQ(LowerLatin("\xC0\xDF@[Z"), "\xC0\xDF@[z");
}

TEST(ItpUtilsTest, OperatorPriority) {
  const struct {
    const char *Text;
    bool Unary;
    int Priority;
  } Rows[] = {{"", false, 0},    {"(", false, 0},  {"-", true, 5},      {"-", false, 2},
              {"+", true, 5},    {"*", true, 3},   {"/", false, 3},     {"MOD", false, 3},
              {"SHL", false, 3}, {"SHR", true, 3}, {"DIV", false, 255}, {"mod", false, 255}};
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Text);
    EXPECT_EQ(OperatorPriority(Row.Text, Row.Unary), Row.Priority);
  }
}

TEST(ItpUtilsTest, MaxPrefersTheLarger) {
  EXPECT_EQ(Max(3, 3), 3);
  EXPECT_EQ(Max(-1, -5), -1);
  EXPECT_EQ(Max(-5, -1), -1);
}
