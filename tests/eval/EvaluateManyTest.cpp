// Tests of EvaluateMany: each point as Evaluate gives it, on every code path this processor
// runs, across block boundaries, and the arguments it refuses.
#include "EvalFixture.h"

#include "PostfixWalk.h"
#include "eval/Evaluate.h"

#include <array>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

using namespace zelmora;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

/// The code paths of this processor, each of which every test forces in turn.
std::vector<TCodePath> RunningPaths() {
  std::vector<TCodePath> Paths;
  for (const TCodePath Path : CodePaths)
    if (CodePathRuns(Path))
      Paths.push_back(Path);
  return Paths;
}

/// Checks every point of EvaluateMany of \p Program on \p Path against Evaluate: the bits, the
/// count of flagged points and the first one.
void ExpectEvaluatesPoints(const TProgram &Program, TCodePath Path, const std::vector<double> &X,
                           const std::vector<double> &Y) {
  SCOPED_TRACE(std::string("path ") + CodePathName(Path));
  const size_t Points = X.size();
  const std::array<const double *, 2> Columns = {X.data(), Y.data()};
  std::vector<double> Results(Points, -1);
  const TManyResult Many = EvaluateMany(Program, Columns, Points, Results, Path);
  ASSERT_TRUE(Many.Valid);
  size_t Flagged = 0;
  for (size_t I = 0; I < Points; ++I) {
    const double Point[] = {X[I], Y[I]};
    const TEvalResult One = Evaluate(Program, Point);
    EXPECT_TRUE(SameValue(Results[I], One.Value))
        << "point " << I << ": " << Results[I] << " against " << One.Value;
    if (One.NonFinite && Flagged++ == 0) {
      EXPECT_EQ(Many.FirstPoint, I);
      EXPECT_EQ(Many.Element, One.Element);
      EXPECT_EQ(Many.Pos, One.Pos);
    }
  }
  EXPECT_EQ(Many.NonFinite, Flagged);
}

/// ANY of \p Count arguments X, Y, X, ...: one stack entry per argument, so that the rows of a
/// block shrink.
std::string DeepCall(int Count) {
  std::string Text = "ANY(X";
  for (int I = 1; I < Count; ++I)
    Text += I % 2 != 0 ? ",Y" : ",X";
  return Text + ")";
}

} // namespace

TEST(CodePathTest, ThePortablePathAndTheWidestRun) {
  EXPECT_TRUE(CodePathRuns(cpPortable));
  EXPECT_TRUE(CodePathRuns(WidestCodePath()));
  EXPECT_FALSE(CodePathRuns(static_cast<TCodePath>(99)));
  EXPECT_STREQ(CodePathName(cpAvx512), "avx512");
  EXPECT_STREQ(CodePathName(static_cast<TCodePath>(99)), "unknown");
}

TEST_F(EvalTest, EveryPointAsEvaluateGivesIt) {
  const std::string Formulas[] = {
      "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)",
      "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)+abs(x-2)/(x*x+3)*exp(x)",
      "1/(1/X) + Y",
      "MAX(X, Y) MOD 3 - ANY(X, 2, Y) / -Y",
      "ANY + SQRT(-1) * 0",
      "LN(X) * FRAC(Y) + INT(X) - ABS(Y) + ARCTAN(X) * COS(Y) + EXP(-X)",
      "2/(X-1) - 3-Y",
      "X", // the result is the column itself
      "(X-Y)*(X+Y)/(Y-X) - 2/X*Y - (1-Y)/(2-X)",
      "1/0 + X", // a constant folded from a division by zero
      DeepCall(27),
  };
  // Sizes around the blocks: of 8 points computed at least, of 256 for a shallow program and
  // of 72 for the deep call.
  for (const size_t Points : {0, 1, 7, 9, 31, 33, 255, 256, 257, 600}) {
    std::vector<double> X;
    std::vector<double> Y;
    for (size_t I = 0; I < Points; ++I) {
      X.push_back(I % 7 == 3 ? 0 : static_cast<double>(I) / 4 - 2);
      Y.push_back(I % 11 == 5 ? Inf : 1 + static_cast<double>(I % 5));
    }
    for (const std::string &Text : Formulas) {
      SCOPED_TRACE(Text + " at " + std::to_string(Points) + " points");
      const TCompileResult Compiled = this->Compiled(Text);
      ASSERT_TRUE(Compiled.Ok()) << Compiled.Error.Message;
      for (const TCodePath Path : RunningPaths())
        ExpectEvaluatesPoints(Compiled.Program, Path, X, Y);
    }
  }
}

// A program that calls library functions runs several blocks at once, screened, and a block
// where some value is not finite runs again checked: blocks without a fault beside one with a
// fault, values that turn finite again (a division by ±inf, EXP(-inf), ARCTAN(inf)), calls of
// a variable made early beside an earlier call, such values still on the stack when a later
// call could make calls early again, and a call right after a call.
TEST_F(EvalTest, OverlappedBlocksFlagAsEvaluate) {
  const char *Formulas[] = {
      "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)+abs(x-2)/(x*x+3)*exp(x)",
      "SIN(X) / (1/X) + 2/(1/Y)",
      "COS(X) * EXP(-1/X) + ARCTAN(1/X)",
      "SIN(X + 1) + EXP(Y) * LN(X) - ARCTAN(Y)",
      "SIN(COS(EXP(X))) + LN(Y) / SQRT(X)",
      "SIN(X) + EXP(X) * (COS(Y) + LN(X))",
  };
  constexpr size_t Points = 600; // ten blocks, the last one short
  const size_t AtFault[][2] = {{Points, Points}, {300, 450}, {Points - 1, 0}, {64, 63}};
  for (const auto &[BadX, BadY] : AtFault) {
    std::vector<double> X, Y;
    for (size_t I = 0; I < Points; ++I) {
      X.push_back(I == BadX ? 0 : 0.5 + static_cast<double>(I) / 300);
      Y.push_back(I == BadY ? -Inf : 1 + static_cast<double>(I % 9) / 4);
    }
    for (const char *Text : Formulas) {
      SCOPED_TRACE(std::string(Text) + ", X = 0 at " + std::to_string(BadX) + ", Y = -inf at " +
                   std::to_string(BadY));
      const TCompileResult Compiled = this->Compiled(Text);
      ASSERT_TRUE(Compiled.Ok()) << Compiled.Error.Message;
      for (const TCodePath Path : RunningPaths())
        ExpectEvaluatesPoints(Compiled.Program, Path, X, Y);
    }
  }
}

// INT and FRAC round in the vector units, on SSE2 without a rounding instruction: the values
// where a rounding goes wrong first, at every path.
TEST_F(EvalTest, RoundsAsEvaluateOnEveryPath) {
  const double Two52 = 4503599627370496.0;
  const double Hard[] = {0,
                         -0.0,
                         0.5,
                         -0.5,
                         0.49999999999999994,
                         -0.49999999999999994,
                         0.9999999999999999,
                         -0.9999999999999999,
                         2.5,
                         -2.5,
                         Two52 - 0.5,
                         -(Two52 - 0.5),
                         Two52,
                         -Two52,
                         Two52 + 1,
                         2 * Two52 + 2,
                         1e300,
                         -1e300,
                         5e-324,
                         -5e-324,
                         Inf,
                         -Inf,
                         std::numeric_limits<double>::quiet_NaN(),
                         1.7976931348623157e308};
  std::vector<double> X(std::begin(Hard), std::end(Hard));
  std::vector<double> Y(X.rbegin(), X.rend());
  for (const char *Text : {"INT(X)", "FRAC(X)", "-INT(Y)", "FRAC(-Y)", "ABS(X)", "SQRT(X)"}) {
    SCOPED_TRACE(Text);
    const TCompileResult Compiled = this->Compiled(Text);
    ASSERT_TRUE(Compiled.Ok());
    for (const TCodePath Path : RunningPaths())
      ExpectEvaluatesPoints(Compiled.Program, Path, X, Y);
  }
}

// X * X + C runs as one step on every path: the first point at fault is flagged at the square
// where the square overflows, at the sum where only the sum does.
TEST_F(EvalTest, SquarePlusConstantFlagsTheSquareOrTheSum) {
  const TCompileResult Compiled =
      this->Compiled("Y + 1/(X*X+"
                     "SQR(SQR(SQR(SQR(9999999999))))*SQR(SQR(SQR(9999999999)))*"
                     "SQR(SQR(9999999999))*SQR(9999999999)*170000000)");
  ASSERT_TRUE(Compiled.Ok());
  const std::vector<double> SquareFirst = {1, 1e200, 1e154, 1e200};
  const std::vector<double> SumFirst = {1, 1e154, 1e200, -1e154};
  const std::vector<double> Y(SquareFirst.size(), 2);
  const double AtSquare[] = {1e200, 2};
  const double AtSum[] = {1e154, 2};
  EXPECT_NE(Evaluate(Compiled.Program, AtSquare).Element,
            Evaluate(Compiled.Program, AtSum).Element);
  for (const TCodePath Path : RunningPaths()) {
    ExpectEvaluatesPoints(Compiled.Program, Path, SquareFirst, Y);
    ExpectEvaluatesPoints(Compiled.Program, Path, SumFirst, Y);
  }
}

// A program is read, never written, by an evaluation: threads evaluating one at once each get
// what one thread alone gets.
TEST_F(EvalTest, ThreadsEvaluateOneProgramAtOnce) {
  const TCompileResult Compiled = this->Compiled("sqrt(X)/2+sin(1/X+1/(sqr(Y)+1)) + MAX(X, Y)");
  ASSERT_TRUE(Compiled.Ok());
  constexpr size_t Points = 1000;
  std::vector<double> X, Y;
  for (size_t I = 0; I < Points; ++I) {
    X.push_back(static_cast<double>(I) / 10 - 3);
    Y.push_back(static_cast<double>(I % 13) - 6);
  }
  const std::array<const double *, 2> Columns = {X.data(), Y.data()};
  std::vector<double> Alone(Points);
  ASSERT_TRUE(EvaluateMany(Compiled.Program, Columns, Points, Alone).Valid);
  const std::vector<TCodePath> Paths = RunningPaths();
  std::vector<std::vector<double>> Together(8, std::vector<double>(Points));
  std::vector<std::thread> Threads;
  for (size_t T = 0; T < Together.size(); ++T)
    Threads.emplace_back([&, T] {
      for (int Round = 0; Round < 20; ++Round) {
        (void)EvaluateMany(Compiled.Program, Columns, Points, Together[T], Paths[T % Paths.size()]);
        const double Point[] = {X[T], Y[T]};
        Together[T][T] = Evaluate(Compiled.Program, Point).Value;
      }
    });
  for (std::thread &Thread : Threads)
    Thread.join();
  for (const std::vector<double> &Results : Together)
    for (size_t I = 0; I < Points; ++I)
      ASSERT_TRUE(SameValue(Results[I], Alone[I])) << "point " << I;
}

TEST_F(EvalTest, RefusesArgumentsThatDoNotFit) {
  const TCompileResult Compiled = this->Compiled("X+Y");
  ASSERT_TRUE(Compiled.Ok());
  const double Values[] = {1, 2, 3};
  std::vector<double> Results(3, -1);
  const std::array<const double *, 2> Both = {Values, Values};
  const std::array<const double *, 1> OnlyX = {Values};
  const std::array<const double *, 2> NilY = {Values, nullptr};
  TProgram TooDeep = Compiled.Program;
  TooDeep.StackDepth = MaxEvalStack + 1;
  EXPECT_FALSE(EvaluateMany(Compiled.Program, OnlyX, 3, Results).Valid);
  EXPECT_FALSE(EvaluateMany(Compiled.Program, NilY, 3, Results).Valid);
  EXPECT_FALSE(EvaluateMany(Compiled.Program, Both, 4, Results).Valid); // Results hold 3
  EXPECT_FALSE(EvaluateMany(TProgram{}, Both, 3, Results).Valid);
  EXPECT_FALSE(EvaluateMany(TooDeep, Both, 3, Results).Valid);
  EXPECT_FALSE(EvaluateMany(Compiled.Program, Both, 3, Results, static_cast<TCodePath>(99)).Valid);
  EXPECT_EQ(Results, std::vector<double>(3, -1));
  EXPECT_TRUE(EvaluateMany(Compiled.Program, Both, 3, Results).Valid);
  EXPECT_EQ(Results, (std::vector<double>{2, 4, 6}));
}
