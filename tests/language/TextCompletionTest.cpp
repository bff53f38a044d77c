// Tests of the completion of unfinished texts for drawing: the texts the dialog draws while a
// formula is typed, the edge cases of nested calls and signs, the steps that mend nothing, the
// translator's limits, and that no translation but the completion's reads a placeholder.
#include "language/TextCompletion.h"

#include "language/ITParser.h"

#include "TranslatorFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace zelmora;
using namespace zelmora::test;

namespace {

// The additions as 'operand@3 )@6', in text order.
std::string AddedLine(const TTextCompletion &Completion) {
  std::string Line;
  for (const TAddition &A : Completion.Added) {
    if (!Line.empty())
      Line += ' ';
    Line += (A.What == adOperand ? "operand@" : ")@") + std::to_string(A.Pos);
  }
  return Line;
}

std::optional<TTextCompletion> CompletionOf(const std::string &Text) {
  TExprParser Parser;
  TranslateFormula(Parser, Text);
  return CompleteText(Text, Parser);
}

} // namespace

TEST(TextCompletionTest, AddsPlaceholdersAndClosingParentheses) {
  const TNameTablesScope Tables("", "X");
  AddName("MAX", 3);
  const struct {
    std::string Text;
    std::string Completed;
    std::string Added;
    int32_t Status; // of the completed text
  } Rows[] = {
      {"1/(x+", "1/(X+?)", "operand@6 )@6", stOk},
      {"sqrt(", "SQRT(?)", "operand@6 )@6", stOk},
      {"sin(1/x+1/(sqr(x", "SIN(1/X+1/(SQR(X)))", ")@17 )@17 )@17", stOk},
      {"1+*x", "1+?*X", "operand@3", stOk},
      {"2*(", "2*(?)", "operand@4 )@4", stOk},
      {"max(1,,2", "MAX(1,?,2)", "operand@7 )@9", stOk},
      {"sin(cos(", "SIN(COS(?))", "operand@9 )@9 )@9", stOk}, // nested calls
      {"abs(sqr(x)+", "ABS(SQR(X)+?)", "operand@12 )@12", stOk},
      {"()", "(?)", "operand@2", stOk},
      {"x+*", "X+?*?", "operand@3 operand@4", stOk}, // two operands, one at the end
      {"x+ ", "X+ ?", "operand@4", stOk},            // after the blank that ends the text
      {"-", "-?", "operand@2", stOk},                // signs
      {"2*-", "2*-?", "operand@4", stOk},
      {"x- -", "X- -?", "operand@5", stOk},
      {"(-", "(-?)", "operand@3 )@3", stOk},
      {"foo+", "FOO+?", "operand@5", stUnknownName}, // drawn, as an unknown name is
      {"sin(1,", "SIN(1,?)", "operand@7 )@7", stWrongArgCount},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Text);
    const std::optional<TTextCompletion> Completion = CompletionOf(Row.Text);
    ASSERT_TRUE(Completion.has_value());
    EXPECT_EQ(Completion->Text, Row.Completed);
    EXPECT_EQ(AddedLine(*Completion), Row.Added);
    TExprParser Parser;
    TranslateCompletion(Parser, *Completion);
    EXPECT_EQ(Parser.Status, Row.Status);
    // The translation kept for drawing is the completed text's, not one of an earlier step.
    EXPECT_EQ(Completion->Translation->Status, Row.Status);
    EXPECT_EQ(PostfixLine(*Completion->Translation), PostfixLine(Parser));
  }
}

TEST(TextCompletionTest, GivesNothingWhenItCannotFinish) {
  const TNameTablesScope Tables("", "X");
  const std::string Rows[] = {
      "",
      "x+1",
      "sin(x,x)", // nothing unfinished: statuses 0 and 14
      "x)",
      "2(x",
      "1+$",                      // other fatal statuses: 1, 5, 3
      ",x",                       // the placeholder leaves the same comma at fault
      "x,1",                      // a placeholder after an operand: status 5
      "(1,2",                     // the ")" makes a comma outside a list: status 3
      "1+*?",                     // the text holds the placeholder's own character
      Joined("1", 29, "+") + "+", // the placeholder would be the 60th token
      Joined("(", 19, "") + "1",  // 19 parentheses overflow the operator stack
  };
  for (const std::string &Text : Rows) {
    SCOPED_TRACE(Text);
    EXPECT_FALSE(CompletionOf(Text).has_value());
  }
  // One token and one parenthesis fewer are within the limits.
  EXPECT_EQ(AddedLine(*CompletionOf(Joined("1", 28, "+") + "+")), "operand@57");
  EXPECT_EQ(CompletionOf(Joined("(", 18, "") + "1")->Text,
            Joined("(", 18, "") + "1" + Joined(")", 18, ""));
}

TEST(TextCompletionTest, OnlyTheCompletionReadsPlaceholders) {
  const TNameTablesScope Tables("", "X");
  const std::optional<TTextCompletion> Completion = CompletionOf("1/(x+");
  ASSERT_TRUE(Completion.has_value());
  TExprParser Host; // a host's translation of the same characters
  TranslateFormula(Host, Completion->Text);
  EXPECT_EQ(Host.Status, stIllegalSymbol);
  TExprParser Drawing;
  TranslateCompletion(Drawing, *Completion);
  EXPECT_EQ(PostfixLine(Drawing), "1 X[0] END[0] ?[0] END[0] + /");
  EXPECT_EQ(TypedPosOf(*Completion, 5), 5); // the typed "+"
  EXPECT_EQ(TypedPosOf(*Completion, 7), 6); // the added ")", one past the text
}
