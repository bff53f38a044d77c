// Tests of Compile: what does not compile and why, folding, and any postfix handed in.
#include "EvalFixture.h"

#include "eval/Evaluate.h"

#include <gmock/gmock.h>

#include <vector>

using namespace zelmora;
using testing::HasSubstr;

TEST_F(EvalTest, RefusesWithTheItemAtFault) {
  struct Case {
    const char *Text;
    int32_t Code;
    uint8_t Pos;
    const char *Name;
  };
  const Case Cases[] = {
      {"1.2.3+X", ceBadNumber, 1, "1.2.3"},
      {"X*1..", ceBadNumber, 3, "1.."},
      {"FOO+1", ceUnknownName, 1, "FOO"},    // status 6: never OK, never compiled
      {"MIN(X,Y)", ceUnknownName, 1, "MIN"}, // known to the translator, not bound
      {"SIN(X,X)", ceWrongArgCount, 1, "SIN"},
      {"SIN", ceWrongArgCount, 1, "SIN"},
      {"X(1)", ceWrongArgCount, 1, "X"},
      {"PI(2)+1", ceWrongArgCount, 1, "PI"},
      {"MAX(X)", ceWrongArgCount, 1, "MAX"},
      {"X SHL 2", ceUnboundOperator, 3, "SHL"},
      {"2 * (X SHL 2)", ceUnboundOperator, 8, "SHL"},
      {"", ceEmpty, 0, ""},
      {"   ", ceEmpty, 0, ""},
  };
  for (const Case &Row : Cases) {
    SCOPED_TRACE(Row.Text);
    const TCompileResult Result = Compiled(Row.Text);
    EXPECT_FALSE(Result.Ok());
    EXPECT_EQ(Result.Error.Code, Row.Code);
    EXPECT_EQ(Result.Error.Pos, Row.Pos);
    EXPECT_EQ(Result.Error.Name, Row.Name);
    EXPECT_THAT(Result.Error.Message, HasSubstr(Row.Name));
    if (Row.Pos != 0) {
      EXPECT_THAT(Result.Error.Message, HasSubstr("at position " + std::to_string(Row.Pos)));
    }
    EXPECT_TRUE(Result.Program.Code.empty());
  }
}

TEST_F(EvalTest, NamesTheNumberWithMorePoints) {
  EXPECT_EQ(Compiled("X+1.2.3").Error.Message,
            "Number with more than one point: 1.2.3 at position 3");
}

TEST_F(EvalTest, FoldsConstantsButNeverHostCalls) {
  // SQRT(16)*PI is one constant, and X plus it one step, X read in it; then the program ends.
  const TCompileResult Folded = Compiled("SQRT(16)*PI+X");
  ASSERT_TRUE(Folded.Ok());
  ASSERT_EQ(Folded.Program.Code.size(), 2U);
  EXPECT_EQ(Folded.Program.Code[0].Code, opVarAddConst);
  EXPECT_EQ(Folded.Program.Code[0].Constant, 4 * 3.141592653589793);
  const double X[] = {1, 0};
  EXPECT_EQ(Evaluate(Folded.Program, X).Value, 4 * 3.141592653589793 + 1);

  const TCompileResult Square = Compiled("1/(X*X+3)");
  ASSERT_TRUE(Square.Ok());
  ASSERT_EQ(Square.Program.Code.size(), 3U);
  EXPECT_EQ(Square.Program.Code[0].Code, opVarSqrAddConst);
  EXPECT_EQ(Evaluate(Square.Program, X).Value, 0.25);

  const TCompileResult Called = Compiled("ANY(1,2)");
  ASSERT_TRUE(Called.Ok());
  EXPECT_EQ(Evaluate(Called.Program, X).Value, 3);
  EXPECT_EQ(Evaluate(Called.Program, X).Value, 3);
  EXPECT_EQ(Calls, 2); // a host function may count, or read the clock: it runs every time
}

TEST_F(EvalTest, KeepsTheHostsFunctionsNotItsBindings) {
  TCompileResult Result;
  {
    TBindings Scoped;
    Scoped.AddVariable("X");
    Scoped.AddFunction("MAX", 2, Larger);
    Result = Compile(Translated("MAX(X, 2)").Postfix, Scoped);
  }
  ASSERT_TRUE(Result.Ok());
  const double X[] = {5};
  EXPECT_EQ(Evaluate(Result.Program, X).Value, 5);
}

TEST(CompileTest, RefusesPostfixNoTranslationGives) {
  const auto Item = [](const char *Text, TTokenKind Kind, uint8_t Arg) {
    TPostfixItem Made;
    Made.Text.Assign(Text);
    Made.Kind = Kind;
    Made.Arg = Arg;
    Made.Pos = 1;
    return Made;
  };
  const TPostfixItem End = Item("", tkEnd, 0);
  const TPostfixItem One = Item("1", tkNumber, 0);
  const TPostfixItem Plus = Item("+", tkOperator, 0);
  TPostfixItem Unkind = One;
  Unkind.Kind = static_cast<TTokenKind>(200);
  TPostfixItem Overlong = One;
  Overlong.Text.Length = 200; // a length byte past the text's buffer
  const std::vector<std::vector<TPostfixItem>> Cases = {
      {One},                                                      // no end item
      {One, Plus, End},                                           // a missing operand
      {One, One, End},                                            // two values left
      {Item("(", tkBracket, 0), One, End},                        // a bracket
      {Unkind, End},                                              // no kind at all
      {One, Item("+", tkOperator, 2), End},                       // a count no sign has
      {One, Item("*", tkOperator, 1), End},                       // "*" as a sign
      {Item("SIN", tkName, 1), One, Item("", tkCallEnd, 2), End}, // counts that disagree
      {One, Item("", tkCallEnd, 0), End},                         // an end without its name
      {Item("SIN", tkName, 1), One, End},                         // a name never closed
  };
  TBindings None;
  for (size_t I = 0; I < Cases.size(); ++I) {
    SCOPED_TRACE(I);
    const TCompileResult Result = Compile(Cases[I], None);
    EXPECT_EQ(Result.Error.Code, ceBadPostfix);
    EXPECT_FALSE(Result.Error.Message.empty());
  }
  const std::vector<TPostfixItem> LongText = {Overlong, End};
  EXPECT_EQ(Compile(LongText, None).Error.Code, ceBadNumber);
  // Sixty items without an end: the reading stops where a translation must have ended.
  const std::vector<TPostfixItem> Endless(200, One);
  EXPECT_EQ(Compile(Endless, None).Error.Code, ceBadPostfix);
}
