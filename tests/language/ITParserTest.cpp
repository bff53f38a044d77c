// Tests of the translator object: messages, the fatal rule, token priority, token access.
#include "language/ITParser.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace zelmora;

// Checks the translator object piece by piece, without translating a formula: fields such as
// Status and Tokens are set by hand and the methods that read them are asked. The message and the
// fatal rule exist both as free functions and as methods, and the two must agree. The compile-time
// checks fix what may be copied: tokens freely, the parser not at all.
static_assert(std::is_trivially_copyable_v<TToken>, "tokens are plain records copied whole");
static_assert(!std::is_copy_constructible_v<TExprParser>);

TEST(ITParserTest, MessagesAndTheFatalRule) {
  // Of these codes just 0, 6 and 14 are not fatal; a code without a text of its own, negative ones
  // included, counts as fatal.
  const struct {
    int32_t Code;
    const char *Message;
    bool Fatal;
  } Rows[] = {
      {0, "", false},
      {1, "Expected: \"(\"", true},
      {2, "Expected: \")\"", true},
      {3, "Illegal symbol", true},
      {4, "Expected: operand", true},
      {5, "Expected: operator", true},
      {6, "Unknown identifier", false},
      {7, "Expression incorrectly terminated", true},
      {8, "Expression is too long", true},
      {9, "Incorrect type", true},
      {10, "Expression is too complex", true},
      {11, "Too many functions in expression", true},
      {12, "Stack overflow", true},
      {13, "Unknown error", true},
      {14, "Wrong number of arguments", false},
      {15, "Unknown error", true},
      {255, "Unknown error", true},
      {-1, "Unknown error", true},
      {INT32_MIN, "Unknown error", true},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Code);
    EXPECT_EQ(StatusMessageOf(Row.Code), Row.Message);
    EXPECT_EQ(IsFatalStatus(Row.Code), Row.Fatal);
    TExprParser Parser;
    Parser.Status = Row.Code;
    EXPECT_EQ(Parser.StatusMessage(), Row.Message);
    EXPECT_EQ(Parser.IsFatal(), Row.Fatal);
  }
}

TEST(ITParserTest, InitAndResetStatus) {
  TExprParser Parser;
  EXPECT_EQ(Parser.Status, 0);
  EXPECT_EQ(Parser.ErrorPos, 0);
  Parser.Status = 5;
  Parser.ErrorPos = 9;
  Parser.ResetStatus();
  EXPECT_EQ(Parser.Status, 0);
  EXPECT_EQ(Parser.ErrorPos, 0);
  Parser.Done();
}

TEST(ITParserTest, TokenPriority) {
  const auto Token = [](const char *Text, TTokenKind Kind, uint8_t Arg) {
    TToken Result;
    Result.Text.Assign(Text);
    Result.Kind = Kind;
    Result.Arg = Arg;
    return Result;
  };
  // The kind is looked at before the text, so an end token holding + still gives 0. Arg 1 marks
  // the unary sign: - then rises from 2 to 5, while * stays at 3. 255 stands for a word without a
  // priority.
  const struct {
    TToken Token;
    int Priority;
  } Rows[] = {
      {Token("", tkEnd, 0), 0},         {Token("+", tkEnd, 1), 0}, // tkEnd wins over the text
      {Token("(", tkBracket, 1), 0},    {Token("-", tkOperator, 0), 2},
      {Token("-", tkOperator, 1), 5},   {Token("*", tkOperator, 1), 3},
      {Token("MOD", tkOperator, 0), 3}, {Token("DIV", tkOperator, 0), 255},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Token.Text.Str());
    EXPECT_EQ(TExprParser::TokenPriority(Row.Token), Row.Priority);
  }
}

TEST(ITParserTest, GetTokenOutsideTheStoredTokens) {
  TExprParser Parser;
  Parser.Tokens[1].Text.Assign("X");
  Parser.Tokens[1].Kind = tkName;
  Parser.Tokens[MaxItems].Text.Assign("9");
  EXPECT_EQ(Parser.GetToken(1).Text, "X");
  EXPECT_EQ(Parser.GetToken(MaxItems).Text, "9");
  // Stored tokens are numbered from 1 to MaxItems, both included; the indexes tried here lie
  // outside and give an empty tkEnd token.
  for (const int32_t Index : {0, -1, MaxItems + 1, INT32_MAX}) {
    SCOPED_TRACE(Index);
    const TToken Token = Parser.GetToken(Index);
    EXPECT_TRUE(Token.Text.Empty());
    EXPECT_EQ(Token.Kind, tkEnd);
  }
}
