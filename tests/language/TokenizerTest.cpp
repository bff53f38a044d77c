// Tests of ReadToken: the formula alphabet, the lexical statuses and their positions.
#include "language/ITParser.h"

#include <gtest/gtest.h>

#include <string>

using namespace zelmora;

namespace {

// Every token of a normalised text as 'text@pos:kind', up to the end token or the first
// lexical status, which follows as '!status@pos'.
std::string ReadAll(std::string_view Text) {
  TExprParser Parser;
  std::string Result;
  // Positions count from 1. ReadToken moves P past what it read, so each call goes on where the
  // last one stopped.
  uint8_t P = 1;
  // The bound turns a P that stops advancing into a test failure instead of an endless loop.
  for (int Guard = 0; Guard < 300; ++Guard) {
    TToken Token;
    Parser.ReadToken(Token, Text, P);
    // The token is written before the status is checked, so a failing one shows too: "2X" gives
    // "2@1:1 !7@2", and an eleven-letter name gives an empty text with kind 3, then "!8@1".
    Result +=
        Token.Text.Str() + "@" + std::to_string(Token.Pos) + ":" + std::to_string(Token.Kind) + " ";
    EXPECT_EQ(Token.Arg, 0);
    // This check must come before the one for the end: an illegal character leaves kind 0, the
    // same as tkEnd, so for "X^2" the other order would return without "!3@2".
    if (Parser.Status != 0)
      return Result + "!" + std::to_string(Parser.Status) + "@" + std::to_string(Parser.ErrorPos);
    if (Token.Kind == tkEnd)
      return Result;
  }
  ADD_FAILURE() << "ReadToken does not reach the end";
  return Result;
}

} // namespace

TEST(TokenizerTest, TokensAndStatuses) {
  const struct {
    // A std::string keeps the zero byte of the last row, where a plain C string would end at the
    // "1".
    std::string Text;
    std::string Tokens; // kinds: 0 end, 1 number, 2 operator, 3 name, 4 bracket
  } Rows[] = {
      {"SIN(X)+1", "SIN@1:3 (@4:4 X@5:3 )@6:4 +@7:2 1@8:1 @9:0 "},
      {"X ", "X@1:3 @3:0 "},
      {"", "@1:0 "},
      {"   ", "@4:0 "},
      {"_A1*B_2/C", "_A1@1:3 *@4:2 B_2@5:3 /@8:2 C@9:3 @10:0 "},
      {"ABCDEFGHIJ", "ABCDEFGHIJ@1:3 @11:0 "},
      {"ABCDEFGHIJK", "@1:3 !8@1"},
      {"1+ABCDEFGHIJK", "1@1:1 +@2:2 @3:3 !8@3"},
      {"1234567.90", "1234567.90@1:1 @11:0 "},
      {"12345678901", "@1:1 !8@1"},
      {"1.2.3", "1.2.3@1:1 @6:0 "},
      {"1..", "1..@1:1 @4:0 "},
      {"12.", "12.@1:1 @4:0 "},
      {"2X", "2@1:1 !7@2"},
      {"1E5", "1@1:1 !7@2"},
      {"2 X", "2@1:1 X@3:3 @4:0 "},
      {"3,4", "3@1:1 ,@2:4 4@3:1 @4:0 "},
      {"3)", "3@1:1 )@2:4 @3:0 "},
      {"1(2*3+4-5/6", "1@1:1 (@2:4 2@3:1 *@4:2 3@5:1 +@6:2 4@7:1 -@8:2 5@9:1 /@10:2 6@11:1 @12:0 "},
      {".5", "@1:0 !3@1"},
      {"X^2", "X@1:3 @2:0 !3@2"},
      {"2^", "2@1:1 !7@2"},
      {"a", "@1:0 !3@1"},
      {"X=1", "X@1:3 @2:0 !3@2"},
      {"\\", "@1:0 !3@1"},
      {"\t1", "@1:0 !3@1"},
      {"\xC0", "@1:0 !3@1"},
      {std::string("1\0", 2), "1@1:1 !7@2"},
  };
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Text);
    EXPECT_EQ(ReadAll(Row.Text), Row.Tokens);
  }
}

TEST(TokenizerTest, AStatusReplacesAnEarlierPosition) {
  TExprParser Parser;
  // Status 6, an unknown name, is not fatal, so reading goes on with it set and a lexical status
  // can still follow.
  Parser.Status = 6;
  Parser.ErrorPos = 1;
  TToken Token;
  // The fourth character is the "^", just after the name.
  uint8_t P = 4;
  Parser.ReadToken(Token, "FOO^", P);
  EXPECT_EQ(Parser.Status, 3);
  EXPECT_EQ(Parser.ErrorPos, 4);
  EXPECT_EQ(P, 4) << "P stays at the illegal character";
}

TEST(TokenizerTest, PositionsStayInAByte) {
  TExprParser Parser;
  // More blanks than a uint8_t position can count.
  const std::string Long(400, ' ');
  TToken Token;
  uint8_t P = 1;
  Parser.ReadToken(Token, Long, P);
  EXPECT_EQ(Token.Kind, tkEnd);
  EXPECT_EQ(Token.Pos, 255) << "only the first 254 characters are read";
  // Zero lies before the first position, yet the token is read as if from 1.
  uint8_t Zero = 0;
  Parser.ReadToken(Token, "X", Zero);
  EXPECT_EQ(Token.Text, "X");
  EXPECT_EQ(Token.Pos, 1);
}
