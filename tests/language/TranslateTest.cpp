// Tests of Translate: the worked examples, argument lists, every status of the second pass
// with its position, the limits of the output and the stack, and the bounds of every array.
#include "language/ITParser.h"

#include "PostfixCheck.h"
#include "TranslatorFixture.h"
#include "WorkedExamples.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

using namespace zelmora;
using namespace zelmora::test;

namespace {

struct TCase {
  std::string Text;
  std::optional<std::string> Postfix; // nothing: the status is fatal and Postfix means nothing
  int32_t Status;
  int ErrorPos;
};

void ExpectCases(const std::vector<TCase> &Cases) {
  TExprParser Reused;
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Text);
    TExprParser Fresh;
    for (TExprParser *Parser : {&Fresh, &Reused}) {
      TranslateFormula(*Parser, Case.Text);
      EXPECT_EQ(Parser->Status, Case.Status);
      EXPECT_EQ(Parser->ErrorPos, Case.ErrorPos);
      if (!Case.Postfix)
        continue;
      EXPECT_EQ(PostfixLine(*Parser), *Case.Postfix);
      EXPECT_EQ(CheckPostfix(std::span(Parser->Postfix).subspan(1)), "");
    }
  }
}

} // namespace

TEST(TranslateTest, WorkedExamples) {
  const TNameTablesScope Tables("", "X");
  AddOperatorWord("SHL");
  std::vector<TCase> Cases;
  for (const TWorkedExample &Example : WorkedExamples)
    Cases.push_back({Example.Text, Example.Postfix, Example.Status, Example.ErrorPos});
  ExpectCases(Cases);
}

TEST(TranslateTest, PriorityArgumentListsAndStatuses) {
  const TNameTablesScope Tables("", "X Y");
  AddOperatorWord("DIV");
  ASSERT_TRUE(AddName("ANY", 255));
  ASSERT_TRUE(AddName("MAX", 2));
  ExpectCases({
      {"", "", 0, 0},
      {"   ", "", 0, 0},
      {"PI", "PI[0] END[0]", 0, 0},
      {"1-2-3", "1 2 - 3 -", 0, 0},
      {"1-2*3", "1 2 3 * -", 0, 0},
      {"1/2/3", "1 2 / 3 /", 0, 0},
      {"(1-2)*3", "1 2 - 3 *", 0, 0},
      {"-SIN(X)*2", "SIN[1] X[0] END[0] END[1] -u 2 *", 0, 0},
      {"X DIV 2*3", "X[0] END[0] 2 DIV 3 *", 0, 0},
      {"2*X DIV 3", "2 X[0] END[0] 3 DIV *", 0, 0},
      {"MAX(X,SIN(Y))", "MAX[2] X[0] END[0] SIN[1] Y[0] END[0] END[1] END[2]", 0, 0},
      {"MAX(1+2,3)", "MAX[2] 1 2 + 3 END[2]", 0, 0},
      {"ANY(1,2,3)", "ANY[3] 1 2 3 END[3]", 0, 0},
      {"ANY", "ANY[0] END[0]", 0, 0},
      {"FOO(1,2)", "FOO[2] 1 2 END[2]", 6, 3}, // an unknown name takes any count
      {"SIN -X", "SIN[0] END[0] X[0] END[0] -", 14, 5},
      {"MAX(1)+SIN(1,2)", "MAX[1] 1 END[1] SIN[2] 1 2 END[2] +", 14, 6}, // the first position
      {"SIN((X,X))", "SIN[2] X[0] END[0] X[0] END[0] END[2]", 14, 10},   // for the innermost name
      {"(1,2)", std::nullopt, 3, 3},
      {"(X,2)", std::nullopt, 3, 3},
      {"SIN(X)+(1,2)", std::nullopt, 3, 10},
      {"PI()", std::nullopt, 4, 4}, // Scan's status: Translate does nothing
  });
}

// A "+" or "-" before its operand pops nothing: the output never holds an operator before
// its operand.
TEST(TranslateTest, IncomingSignPopsNothing) {
  const TNameTablesScope Tables("", "X Y");
  AddOperatorWord("DIV");
  ExpectCases({
      {"- -X", "X[0] END[0] -u -u", 0, 0},
      {"X DIV -Y", "X[0] END[0] Y[0] END[0] -u DIV", 0, 0},
      {"X DIV - -Y*2", "X[0] END[0] Y[0] END[0] -u -u DIV 2 *", 0, 0},
      {"-X DIV -Y", "X[0] END[0] Y[0] END[0] -u DIV -u", 0, 0},
      {"+ - +X", "X[0] END[0] +u -u +u", 0, 0},
  });
}

TEST(TranslateTest, OutputAndStackLimits) {
  const TNameTablesScope Tables("", "X");
  const std::string Nineteen = Joined("X", 19, "+");
  const std::string Twenty = Joined("X", 20, "+");
  const std::string FiftyEightItems = "X" + Joined("+1", 28, "");
  const std::string Deep18 = std::string(18, '(') + "1" + std::string(18, ')');
  const std::string Deep19 = std::string(19, '(') + "1" + std::string(19, ')');
  const std::string Nested18 = Joined("SIN(", 18, "") + "X" + std::string(18, ')');
  ExpectCases({
      {Nineteen, Joined("X[0] END[0]", 2, " ") + " +" + Joined(" X[0] END[0] +", 17, ""), 0, 0},
      {Twenty, std::nullopt, 11, 0}, // the 59th item, in the final steps
      {FiftyEightItems, "X[0] END[0]" + Joined(" 1 +", 28, ""), 0, 0},
      {Joined("1", 29, "+"), "1" + Joined(" 1 +", 28, ""), 0, 0}, // 58 tokens
      {Deep18, "1", 0, 0},
      {Deep19, std::nullopt, 12, 19},
      {"1+" + Deep19, std::nullopt, 12, 20}, // the waiting "+" fills an entry
      {Nested18, Joined("SIN[1]", 18, " ") + " X[0] END[0] " + Joined("END[1]", 18, " "), 0, 0},
      {Joined("SIN(", 19, "") + "X" + std::string(19, ')'), std::nullopt, 12, 76},
  });
}

// Status 11 stays when a level close in the same step raises 14, and nothing is written past
// the arrays: Tokens[0], which lies right after Postfix, is never touched.
TEST(TranslateTest, FullOutputStaysFatal) {
  const TNameTablesScope Tables("", "X");
  const struct {
    std::string Text;
    int ErrorPos;
  } Rows[] = {
      {Joined("X", 20, "+") + "(X)", 42},
      {Joined("X", 18, "+") + "+1+SIN(1,X)", 46},
      {Joined("X", 19, "+") + "+SIN(X)", 44},
      {Joined("X", 29, "+"), 40}, // raised in the loop, at a "+"
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Text);
    TExprParser Parser;
    Parser.Scan(Row.Text);
    ASSERT_FALSE(Parser.IsFatal());
    TToken Sentinel;
    Sentinel.Text.Assign("SENTINEL");
    Sentinel.Pos = 77;
    Sentinel.Kind = tkCallEnd;
    Sentinel.Arg = 99;
    Parser.Tokens[0] = Sentinel;
    const int32_t TokenCount = Parser.TokenCount;
    Parser.Translate();
    EXPECT_EQ(Parser.Status, stTooManyItems);
    EXPECT_EQ(Parser.ErrorPos, Row.ErrorPos);
    EXPECT_EQ(Parser.Tokens[0].Text, "SENTINEL");
    EXPECT_EQ(Parser.Tokens[0].Pos, 77);
    EXPECT_EQ(Parser.Tokens[0].Kind, tkCallEnd);
    EXPECT_EQ(Parser.Tokens[0].Arg, 99);
    EXPECT_EQ(Parser.TokenCount, TokenCount);
  }
}

TEST(TranslateTest, MarksTheParenthesisThatOpensAList) {
  const TNameTablesScope Tables("", "X");
  TExprParser Parser;
  TranslateFormula(Parser, "SIN((X))");
  ASSERT_EQ(Parser.Status, 0);
  EXPECT_EQ(Parser.Tokens[2].Arg, 1);
  EXPECT_EQ(Parser.Tokens[3].Arg, 0);
  EXPECT_EQ(Parser.Tokens[1].Arg, 1) << "the name keeps its registered count";
  Parser.Translate(); // once more on the same tokens: the same marks and output
  EXPECT_EQ(Parser.Tokens[3].Arg, 0);
  EXPECT_EQ(PostfixLine(Parser), "SIN[1] X[0] END[0] END[1]");
}

TEST(TranslateTest, EndItemCarriesNothing) {
  const TNameTablesScope Tables("", "X");
  TExprParser Parser;
  TranslateFormula(Parser, "X+1");
  const TPostfixItem &End = Parser.Postfix[5];
  EXPECT_EQ(End.Kind, tkEnd);
  EXPECT_TRUE(End.Text.Empty());
  EXPECT_EQ(End.Pos, 0);
  EXPECT_EQ(Parser.Postfix[2].Kind, tkCallEnd);
  EXPECT_TRUE(Parser.Postfix[2].Text.Empty());
}

TEST(TranslateTest, FatalStatusOnEntryDoesNothing) {
  const TNameTablesScope Tables("", "X");
  TExprParser Parser;
  Parser.Scan("X+1");
  Parser.Status = stExpectedOperand;
  Parser.Postfix[1].Kind = tkNumber;
  Parser.Translate();
  EXPECT_EQ(Parser.Postfix[1].Kind, tkNumber);
  EXPECT_EQ(Parser.ErrorPos, 0);
}
