// Tests of Scan: normalisation, classification of names, signs, every status of the first pass
// with its position, the token limit and the length limit.
#include "language/ITParser.h"

#include "TranslatorFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace zelmora;
using namespace zelmora::test;

namespace {

// The stored tokens as 'text:kind@pos', with '[arg]' when Arg is not 0.
std::string StoredTokens(const TExprParser &Parser) {
  std::string Result;
  for (int32_t I = 1; I <= Parser.TokenCount; ++I) {
    const TToken &Token = Parser.Tokens[I];
    Result += Token.Text.Str() + ":" + std::string(TokenKindName(Token.Kind)) + "@" +
              std::to_string(Token.Pos);
    if (Token.Arg != 0)
      Result += "[" + std::to_string(Token.Arg) + "]";
    Result += " ";
  }
  return Result;
}

// Runs Check on a fresh parser and on one reused for every row.
template <class TCheck> void OnFreshAndReused(TExprParser &Reused, TCheck Check) {
  TExprParser Fresh;
  Check(Fresh);
  Check(Reused);
}

} // namespace

TEST(ScanTest, NormalisesClassifiesAndMarksSigns) {
  const TNameTablesScope Tables("", "X");
  AddOperatorWord("SHL");
  AddOperatorWord("DIV");
  const struct {
    std::string Text;
    std::string Tokens;
  } Rows[] = {
      {"sin(x)  +  1",
       "SIN:name@1[1] (:bracket@4 X:name@5 ):bracket@6 +:operator@8 1:number@10 :end@11 "},
      {"-x*-2", "-:operator@1[1] X:name@2 *:operator@3 -:operator@4[1] 2:number@5 :end@6 "},
      {"x--+-y", "X:name@1 -:operator@2 Y:name@3[255] :end@4 "},
      {"x shl 2", "X:name@1 SHL:operator@3 2:number@7 :end@8 "},
      {"X DIV -Y", "X:name@1 DIV:operator@3 -:operator@7[1] Y:name@8[255] :end@9 "},
      {"(+x)", "(:bracket@1 +:operator@2[1] X:name@3 ):bracket@4 :end@5 "},
      {"sin(x,-x)", "SIN:name@1[1] (:bracket@4 X:name@5 ,:bracket@6 -:operator@7[1] X:name@8 "
                    "):bracket@9 :end@10 "},
      {"- -x", "-:operator@1[1] -:operator@3[1] X:name@4 :end@5 "},
      {"pi", "PI:name@1 :end@3 "},
      {"", ":end@1 "},
      {std::string(254, ' ') + "x", "X:name@2 :end@3 "}, // short once normalised
  };
  TExprParser Reused;
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Text);
    OnFreshAndReused(Reused, [&](TExprParser &Parser) {
      Parser.Scan(Row.Text);
      EXPECT_FALSE(Parser.IsFatal());
      EXPECT_EQ(StoredTokens(Parser), Row.Tokens);
    });
  }
}

TEST(ScanTest, StatusesAndPositions) {
  const TNameTablesScope Tables("", "X");
  AddOperatorWord("SHL");
  const struct {
    std::string Text;
    int32_t Status;
    int ErrorPos;
  } Rows[] = {
      {"", 0, 0},
      {"   ", 0, 0},
      {"X)", 1, 2},
      {")(", 1, 1},
      {"(X", 2, 2},
      {"((X)", 2, 4},
      {"1+(", 2, 3},
      {"(1,", 2, 3},
      {"X+", 4, 3},
      {"X+ ", 4, 4},
      {"FOO+", 4, 5}, // the end's position replaces the unknown name's
      {",X", 4, 1},
      {"X,1", 4, 2},
      {"SIN(X),", 4, 7},
      {"*X", 4, 1},
      {"SHL X", 4, 3},
      {"X**2", 4, 3},
      {"X SHL *2", 4, 7},
      {"(*X)", 4, 2},
      {"()", 4, 2},
      {"PI()", 4, 4},
      {"(X)(X)", 4, 4},
      {"(,X)", 4, 2},
      {"(X,)", 4, 4},
      {"SIN(X,,X)", 4, 7},
      {"(X+)", 4, 4},
      {"SIN X", 5, 5},
      {"FOO 2", 5, 3}, // the unknown name keeps the first position
      {"2(X)", 5, 2},
      {"X 1", 5, 3},
      {"(X)X", 5, 4},
      {"(X)2", 5, 4},
      {"1 2", 5, 3},
      {"FOO", 6, 3},
      {"FOO+BAR", 6, 3},
      {"ABCDEFGHIJ", 6, 10},
      {"X(1)", 0, 0}, // the count is Translate's to check
      {"2X", 7, 2},
      {"FOO+2X", 7, 6}, // a lexical status replaces the unknown name's position
      {".5", 3, 1},
      {"X^2", 3, 2},
      {"x = 1", 3, 3},
      {"ABCDEFGHIJK", 8, 1},
      {"X+12345678901", 8, 3},
      {Joined("1", 29, "+"), 0, 0},               // 57 tokens and the end
      {"-" + Joined("1", 29, "+"), 0, 0},         // 58 tokens and the end
      {"(" + Joined("1", 29, "+") + ")", 10, 59}, // the end is the 60th token
      {Joined("1", 30, "+"), 10, 59},
      {Joined("1", 40, "+"), 10, 60}, // the 60th token is the "+" at 60
  };
  TExprParser Reused;
  for (const auto &Row : Rows) {
    SCOPED_TRACE(Row.Text);
    OnFreshAndReused(Reused, [&](TExprParser &Parser) {
      Parser.Scan(Row.Text);
      EXPECT_EQ(Parser.Status, Row.Status);
      EXPECT_EQ(Parser.ErrorPos, Row.ErrorPos);
      EXPECT_LE(Parser.TokenCount, MaxItems);
    });
  }
}

TEST(ScanTest, TokenLimit) {
  const TNameTablesScope Tables("", "X");
  TExprParser Parser;
  Parser.Scan(Joined("1", 29, "+"));
  EXPECT_EQ(Parser.TokenCount, 58);
  EXPECT_EQ(Parser.Tokens[58].Kind, tkEnd);
  Parser.Scan(Joined("1", 35, "+"));
  EXPECT_EQ(Parser.Status, stTooComplex);
  EXPECT_EQ(Parser.TokenCount, MaxItems) << "the 60th token is stored, then Scan stops";
  EXPECT_EQ(Parser.Tokens[MaxItems].Text, "+");
}

TEST(ScanTest, LengthLimit) {
  const TNameTablesScope Tables("", "X");
  // 23 numbers of 10 digits joined by "+", two of them with a blank before: 254 characters.
  std::string Text = "1234567890 +1234567890 +" + Joined("1234567890", 21, "+");
  ASSERT_EQ(Text.size(), 254u);
  TExprParser Parser;
  Parser.Scan(Text);
  EXPECT_EQ(Parser.Status, 0);
  EXPECT_EQ(Parser.Tokens[Parser.TokenCount].Pos, 255) << "the end position still fits";

  // Over 255 characters as given, however short the normalised text would be: the
  // normalisation keeps only 255 characters after a folded sign run, so the end of such a text
  // would be lost ("X)))junk((" below) or a sign flipped (255 "-" fold to "-", 256 to "+").
  const std::string Minus253 = "X+X" + std::string(253, '-') + "X)))junk((";
  for (const std::string &Longer :
       {Text + " ", Text + "+1", std::string(1000, 'X'), Minus253,
        "X" + std::string(255, '-') + "X", "X" + std::string(256, '-') + "X",
        std::string(1000, '-') + "X"}) {
    SCOPED_TRACE(Longer.size());
    Parser.Scan(Longer);
    EXPECT_EQ(Parser.Status, stTooLong);
    EXPECT_EQ(Parser.ErrorPos, 255);
    EXPECT_EQ(Parser.TokenCount, 0);
  }
  Parser.Scan(std::string(254, '-') + "X"); // 255 characters that fold to "+X": short again
  EXPECT_EQ(Parser.Status, 0);
  EXPECT_EQ(Parser.TokenCount, 3);
}

TEST(ScanTest, OperatorWordsWinAndUnknownNamesAreNotFatal) {
  const TNameTablesScope Tables("", "X");
  AddOperatorWord("SIN");
  TExprParser Parser;
  Parser.Scan("X SIN X");
  EXPECT_EQ(Parser.Status, 0);
  EXPECT_EQ(Parser.Tokens[2].Kind, tkOperator);
  Parser.Scan("MOD");
  EXPECT_EQ(Parser.Status, stUnknownName) << "MOD is a word only when configured";
  EXPECT_EQ(Parser.Tokens[1].Arg, 255);
}
