// Tests of the help for unknown names and wrong argument counts.
#include "language/FaultHelp.h"
#include "language/TextCompletion.h"

#include "TranslatorFixture.h"
#include "language/FuncOper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zelmora;

TEST(FaultHelpTest, NamesTheFaultOfStatus6And14) {
  const TNameTablesScope Tables("", "X");
  AddOperatorWord("MOD");
  AddName("MAX", 2);
  AddName("ANY", 255);
  const struct {
    const char *Text;
    int32_t Status;
    std::string Name;
    std::vector<std::string> Suggestions;
    int32_t ExpectedArgs;
  } Cases[] = {
      {"sqtr(x)", 6, "SQTR", {"SQR", "SQRT"}, -1},
      {"x+foo*sinn(x)", 6, "FOO", {}, -1}, // the first unknown name, even without help
      {"1+sinn(x)+cos", 14, "COS", {}, 1}, // a later 14 replaces 6: the call is named
      {"sin(x,x)", 14, "SIN", {}, 1},
      {"sin", 14, "SIN", {}, 1},
      {"pi(1)", 14, "PI", {}, 0},
      {"max(1)+max(1,2,3)", 14, "MAX", {}, 2},
      {"x(1)", 14, "X", {}, 0},
      {"any(1,2,3)+any", 0, "", {}, -1}, // any count is every count
      {"x mod 2", 0, "", {}, -1},
      {"foo(", 2, "", {}, -1}, // a fatal status gets no help
      {"", 0, "", {}, -1},
  };
  for (const auto &Row : Cases) {
    SCOPED_TRACE(Row.Text);
    TExprParser Parser;
    TranslateFormula(Parser, Row.Text);
    ASSERT_EQ(Parser.Status, Row.Status);
    const TFaultHelp Help = FaultHelpOf(Parser);
    EXPECT_EQ(Help.Name, Row.Name);
    EXPECT_EQ(Help.Suggestions, Row.Suggestions);
    EXPECT_EQ(Help.ExpectedArgs, Row.ExpectedArgs);
  }
}

// In a text completed for drawing the unknown name is one the user typed, not a placeholder.
TEST(FaultHelpTest, APlaceholderIsNoUnknownName) {
  const TNameTablesScope Tables("", "X");
  TExprParser Parser;
  TranslateFormula(Parser, "1+*foo");
  TExprParser Completed;
  TranslateCompletion(Completed, CompleteText("1+*foo", Parser).value());
  ASSERT_EQ(Completed.Status, stUnknownName);
  EXPECT_EQ(FaultHelpOf(Completed).Name, "FOO");
}
