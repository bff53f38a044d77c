// Tests of Evaluate: values and the non-finite flag, each row also against a plain walk of
// the same postfix.
#include "EvalFixture.h"

#include "PostfixWalk.h"
#include "eval/Evaluate.h"

#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

using namespace zelmora;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct TValueCase {
  const char *Text;
  double X;
  double Y;
  double Value;
  uint8_t FlagPos; ///< The position of the first element that gave ±inf or NaN; 0: none.
};

double TestFormulaAt(double X) {
  return std::sqrt(std::sqrt(std::sqrt(std::sqrt(std::sqrt(X))))) / 2 +
         std::sin(1 / X + 1 / (X * X + 1) + 1);
}

} // namespace

TEST_F(EvalTest, ComputesWhatTheWalkComputes) {
  const TValueCase Cases[] = {
      {"sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)", 1.5, 0, TestFormulaAt(1.5), 0},
      {"1+2*3", 0, 0, 7, 0},
      {"12.", 0, 0, 12, 0},
      {"0.5 + 007", 0, 0, 7.5, 0},
      {"-X*2", 1.5, 0, -3, 0},
      {"X*-2", 1.5, 0, -3, 0},
      {"2- -3", 0, 0, 5, 0},
      {"+X", 4, 0, 4, 0},
      {"-(X+1)", 1, 0, -2, 0},
      {"X-Y-1", 10, 3, 6, 0}, // from the left
      {"X/Y/2", 12, 3, 2, 0}, // from the left
      {"X-(Y-1)", 10, 3, 8, 0},
      {"2-X", 0.5, 0, 1.5, 0},      // a constant left of a variable
      {"2/(X+Y)", 1, 3, 0.5, 0},    // a constant left of a step
      {"(X+Y)*(X-Y)", 5, 3, 16, 0}, // two steps
      {"SQR(X)", 1.5, 0, 2.25, 0},
      {"ABS(-X)", 1.5, 0, 1.5, 0},
      {"FRAC(X)", -2.75, 0, -0.75, 0},
      {"INT(X)", -2.75, 0, -2, 0},
      {"INT(X)", 2.75, 0, 2, 0},
      {"SQRT(16)/2", 0, 0, 2, 0},
      {"PI", 0, 0, std::numbers::pi, 0},
      {"EXP(0)+LN(1)+COS(0)+SIN(0)+ARCTAN(0)", 0, 0, 2, 0},
      {"ARCTAN(X)*4", 1, 0, std::atan(1.0) * 4, 0},
      {"MAX(X,Y)", 1, 7, 7, 0},
      {"ANY", 0, 0, 0, 0},
      {"ANY(X,Y,1,2)", 1, 2, 6, 0},
      {"X MOD 3", 7, 0, 1, 0},
      {"X MOD Y * 2", 7, 4, 6, 0}, // MOD binds like "*"
      // Division by zero and values outside a domain: the IEEE results, flagged at the item.
      {"1/0", 0, 0, Inf, 2},
      {"X/0", 1, 0, Inf, 2},
      {"-1/X", 0, 0, -Inf, 3},
      {"1/(1/X)", 0, 0, 0, 5}, // finite again, but a step was not
      {"LN(X)", 0, 0, -Inf, 1},
      {"LN(X)", -1, 0, NaN, 1},
      {"SQRT(-1)", 0, 0, NaN, 1}, // folded, and still flagged
      {"SQRT(-1)*0+X", 0, 0, NaN, 1},
      {"X+1", Inf, 0, Inf, 1}, // the host's own value
      {"1+X", NaN, 0, NaN, 3},
      {"Y*0+X/0", 1, Inf, NaN, 1},
      {"X/0+Y", 1, NaN, NaN, 2},
      {"EXP(X)", 1000, 0, Inf, 1},
      {"X*X", 1e200, 0, Inf, 2},
      // A square plus a constant is one step, which still tells the square from the sum.
      {"X*X+3", 1e200, 0, Inf, 2},
      {"X*X+"
       "SQR(SQR(SQR(SQR(9999999999))))*SQR(SQR(SQR(9999999999)))*"
       "SQR(SQR(9999999999))*SQR(9999999999)*170000000",
       1e154, 0, Inf, 4},
      {"1/(SQR(X)+1)", NaN, 0, NaN, 8},
      {"2-(3+X*X)", 2, 0, -5, 0},
      {"FRAC(X)", Inf, 0, NaN, 6}, // X itself is the first
      {"X MOD 0", 1, 0, NaN, 3},
  };
  for (const TValueCase &Row : Cases) {
    SCOPED_TRACE(Row.Text);
    const TTranslation Translation = Translated(Row.Text);
    const TCompileResult Compiled = Compile(Translation.Postfix, Bindings);
    ASSERT_TRUE(Compiled.Ok()) << Compiled.Error.Message;
    const double Values[] = {Row.X, Row.Y};
    const TEvalResult Result = Evaluate(Compiled.Program, Values);
    EXPECT_TRUE(SameValue(Result.Value, Row.Value)) << Result.Value;
    EXPECT_EQ(Result.NonFinite, Row.FlagPos != 0);
    EXPECT_EQ(Result.Pos, Row.FlagPos);

    const TWalkResult Walk = WalkPostfix(Translation.Postfix, Bindings, Values);
    ASSERT_TRUE(Walk.Ok);
    EXPECT_TRUE(SameValue(Result.Value, Walk.Value));
    EXPECT_EQ(Result.Element, Walk.First);
  }
}

TEST_F(EvalTest, TooFewValuesOrNoProgramGiveAFlaggedNaN) {
  const TCompileResult Compiled = this->Compiled("X+Y");
  ASSERT_TRUE(Compiled.Ok());
  const double OnlyX[] = {1};
  const TEvalResult Short = Evaluate(Compiled.Program, OnlyX);
  EXPECT_TRUE(std::isnan(Short.Value));
  EXPECT_TRUE(Short.NonFinite);
  EXPECT_EQ(Short.Element, 0);

  const TCompileResult Refused = this->Compiled("1.2.3");
  const TEvalResult None = Evaluate(Refused.Program, OnlyX);
  EXPECT_TRUE(std::isnan(None.Value));
  EXPECT_TRUE(None.NonFinite);
}

TEST_F(EvalTest, UnusedVariablesNeedTheirSlotsAll) {
  // Y is bound, so it has a slot whether or not the formula names it.
  const TCompileResult Compiled = this->Compiled("X*2");
  ASSERT_TRUE(Compiled.Ok());
  EXPECT_EQ(Compiled.Program.VariableCount, 2);
  const double Both[] = {4, 0};
  EXPECT_EQ(Evaluate(Compiled.Program, Both).Value, 8);
}

// A division by a power of two runs as a product with its reciprocal: each quotient, at the
// values where a rounding could part them, is still the division's bit for bit.
TEST_F(EvalTest, DividesByAPowerOfTwoAsADivisionDoes) {
  const std::pair<const char *, double> Divisors[] = {
      {"X/2", 2},
      {"X/0.5", 0.5},
      {"X/-1024", -1024},
      {"X/0.125", 0.125},
      {"X/SQR(SQR(SQR(SQR(SQR(SQR(SQR(SQR(SQR(2)))))))))", std::ldexp(1.0, 512)},
      {"X/3", 3},
      {"X/0", 0},
  };
  const double Xs[] = {1.5, -0.0, 5e-324, 1e-170, 3e-308, 1.7976931348623157e308, -Inf, NaN};
  for (const auto &[Text, Divisor] : Divisors) {
    SCOPED_TRACE(Text);
    const TCompileResult Compiled = this->Compiled(Text);
    ASSERT_TRUE(Compiled.Ok()) << Compiled.Error.Message;
    for (const double X : Xs) {
      const double Values[] = {X, 0};
      const double Quotient = X / Divisor;
      const TEvalResult Result = Evaluate(Compiled.Program, Values);
      EXPECT_TRUE(SameValue(Result.Value, Quotient)) << X << ": " << Result.Value;
      EXPECT_EQ(Result.NonFinite, !std::isfinite(X) || !std::isfinite(Quotient));
    }
  }
}

// The first run does two steps at once wherever the second works on the first one's value,
// and may take a sum's or a product's operands the other way round: each kind of pair, and
// each turn, gives what the steps give one by one in the formula's order, as the checked run
// does them, also where a step gives ±inf or NaN.
TEST_F(EvalTest, StepsDoneInPairsGiveWhatTheyGiveOneByOne) {
  const char *Formulas[] = {
      "-SQRT(X)",
      "ABS(SIN(X))*2",
      "SQR(X-Y)+1",
      "SQRT(SQRT(X*Y))",
      "X/Y+EXP(Y)",
      "(X+1)-(Y+2)",
      "LN(X)*COS(Y)",
      "X/(Y*Y+1)",
      "ARCTAN(X)-3",
      "INT(X)/3",
      "2-FRAC(X)",
      "1/(X+Y)",
      "SQRT(X)/2",
      "X*Y",
      "-X/(-Y)",
      "X*Y-Y*X",
      "ABS(X)*ABS(Y)/3",
      "1/X+1/(X*X+1)",
      "EXP(X)*LN(Y)",
      "SQR(SQR(X))",
      // turned round: a variable on the left, the operand that needs more of the stack first
      "X+SIN(Y)",
      "Y*(X-1)",
      "SQRT(X)+(X/Y-1/(Y+X))",
      "X*Y+(Y-X)*(X+Y)",
  };
  const double Points[] = {1.5, 0, -1, 1e300, Inf, NaN};
  for (const char *Text : Formulas) {
    SCOPED_TRACE(Text);
    const TCompileResult Compiled = this->Compiled(Text);
    ASSERT_TRUE(Compiled.Ok()) << Compiled.Error.Message;
    const TProgram &Paired = Compiled.Program;
    ASSERT_FALSE(Paired.Unchecked.empty());
    TProgram OneByOne = Paired;
    OneByOne.Unchecked.clear();
    for (const double X : Points)
      for (const double Y : Points) {
        const double Values[] = {X, Y};
        const TEvalResult Expected = Evaluate(OneByOne, Values);
        const TEvalResult Result = Evaluate(Paired, Values);
        EXPECT_EQ(std::bit_cast<uint64_t>(Result.Value), std::bit_cast<uint64_t>(Expected.Value))
            << X << ", " << Y;
        EXPECT_EQ(Result.NonFinite, Expected.NonFinite) << X << ", " << Y;
        EXPECT_EQ(Result.Element, Expected.Element) << X << ", " << Y;
      }
  }
}
