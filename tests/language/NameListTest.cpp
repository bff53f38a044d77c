// Tests of the name rows and the nearest names.
#include "language/NameList.h"

#include "TranslatorFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zelmora;

namespace {

// The rows as 'NAME:kind/count', for whole-list comparisons.
std::vector<std::string> Described(const std::vector<TNameRow> &Rows) {
  static const char *const Kinds[] = {"function", "any", "constant", "variable", "word"};
  std::vector<std::string> Lines;
  for (const TNameRow &Row : Rows)
    Lines.push_back(Row.Name + ":" + Kinds[Row.Kind] + "/" + std::to_string(Row.ArgCount));
  return Lines;
}

// Built-ins, three configured names (a function, one taking any count, a constant whose
// count 256 the translator reads as 0), three variables (one named like a built-in function,
// which stays the function) and two operator words.
class NameListTest : public testing::Test {
protected:
  const TNameTablesScope Tables{"", "y, Sin; x w"};
  void SetUp() override {
    AddOperatorWord("MOD");
    AddOperatorWord("SHL");
    AddName("MAX", 2);
    AddName("SUM", 255);
    AddName("E", 256);
  }
};

} // namespace

TEST_F(NameListTest, ListsEveryTableInOrderWithWhatEachNameIs) {
  const std::vector<std::string> Expected = {
      "ABS:function/1",  "ARCTAN:function/1", "COS:function/1",  "E:constant/0",   "EXP:function/1",
      "FRAC:function/1", "INT:function/1",    "LN:function/1",   "MAX:function/2", "PI:constant/0",
      "SIN:function/1",  "SQR:function/1",    "SQRT:function/1", "SUM:any/255",    "W:variable/0",
      "X:variable/0",    "Y:variable/0",      "MOD:word/0",      "SHL:word/0"};
  EXPECT_EQ(Described(ListNames()), Expected);
}

TEST_F(NameListTest, PrefixesMatchWithoutCase) {
  const struct {
    const char *Prefix;
    std::vector<std::string> Names;
  } Cases[] = {
      {"s", {"SIN", "SQR", "SQRT", "SUM", "SHL"}},
      {"Sq", {"SQR", "SQRT"}},
      {"SQRT", {"SQRT"}},
      {"SQRTX", {}},
      {"m", {"MAX", "MOD"}},
      {"_", {}},
  };
  for (const auto &Row : Cases) {
    SCOPED_TRACE(Row.Prefix);
    std::vector<std::string> Names;
    for (const TNameRow &Name : NamesStartingWith(Row.Prefix))
      Names.push_back(Name.Name);
    EXPECT_EQ(Names, Row.Names);
  }
  EXPECT_EQ(NamesStartingWith("").size(), ListNames().size()) << "the empty prefix is every name";
}

TEST(NameListUnloadedTest, NoTablesNoNames) {
  EXPECT_TRUE(ListNames().empty());
  EXPECT_TRUE(NamesStartingWith("S").empty());
  EXPECT_TRUE(NearestNames("SQTR").empty());
}

TEST(NameDistanceTest, CountsEditsWithoutCase) {
  const struct {
    const char *A;
    const char *B;
    size_t Distance;
  } Cases[] = {
      {"", "", 0},         {"", "SIN", 3},    {"sin", "SIN", 0},    {"SIM", "SIN", 1},
      {"SQTR", "SQRT", 1}, {"SNI", "SIN", 1}, {"SQRTT", "SQRT", 1}, {"ARCT", "ARCTAN", 2},
      {"CA", "ABC", 3},    {"ABS", "SAB", 2}, {"X", "PI", 2},
  };
  for (const auto &Row : Cases) {
    SCOPED_TRACE(std::string(Row.A) + " / " + Row.B);
    EXPECT_EQ(NameDistance(Row.A, Row.B), Row.Distance);
    EXPECT_EQ(NameDistance(Row.B, Row.A), Row.Distance) << "symmetric";
  }
}

TEST_F(NameListTest, NearestNamesAreCloseOnesNearestFirstTiesInTableOrder) {
  const struct {
    const char *Unknown;
    std::vector<std::string> Names;
  } Cases[] = {
      {"SQTR", {"SQR", "SQRT"}},  // a deletion and a swap: a tie, in table order
      {"sqrtt", {"SQRT", "SQR"}}, // case does not count
      {"SI", {"PI", "SIN"}},      // ties in table order
      {"MOX", {"MAX", "MOD"}},    // operator words are known names too
      {"FOO", {}},                // two edits are too many for three letters
      {"Z", {"E", "W", "X"}},     // one letter, one edit; at most three: Y is left out
      {"ARCTANGENS", {}},         // four edits
      {"ARCTANX", {"ARCTAN"}},    // long names allow more
      {"", {}},
  };
  for (const auto &Row : Cases) {
    SCOPED_TRACE(Row.Unknown);
    EXPECT_EQ(NearestNames(Row.Unknown), Row.Names);
  }
  EXPECT_EQ(NearestNames("Z", 4), (std::vector<std::string>{"E", "W", "X", "Y"}));
  EXPECT_EQ(NearestNames("Z", 1), std::vector<std::string>{"E"});
  EXPECT_TRUE(NearestNames("Z", 0).empty());
}
