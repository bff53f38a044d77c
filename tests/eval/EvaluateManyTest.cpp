// Tests of EvaluateMany: each point as Evaluate gives it, across block boundaries, and the
// arguments it refuses.
#include "EvalFixture.h"

#include "PostfixWalk.h"
#include "eval/Evaluate.h"

#include <array>
#include <limits>
#include <vector>

using namespace zelmora;

TEST_F(EvalTest, EveryPointAsEvaluateGivesIt) {
  const char *Formulas[] = {
      "sqrt(sqrt(sqrt(sqrt(sqrt(x)))))/2+sin(1/x+1/(sqr(x)+1)+1)",
      "1/(1/X) + Y",
      "MAX(X, Y) MOD 3 - ANY(X, 2, Y) / -Y",
      "ANY + SQRT(-1) * 0",
      "LN(X) * FRAC(Y) + INT(X) - ABS(Y) + ARCTAN(X) * COS(Y) + EXP(-X)",
      "2/(X-1) - 3-Y",
  };
  // Sizes around the block of 32: one short block, exact blocks, a remainder.
  for (const size_t Points : {0, 1, 31, 32, 33, 100}) {
    std::vector<double> X;
    std::vector<double> Y;
    for (size_t I = 0; I < Points; ++I) {
      X.push_back(I % 7 == 3 ? 0 : static_cast<double>(I) / 4 - 2);
      Y.push_back(I % 11 == 5 ? std::numeric_limits<double>::infinity() : 1 + I % 5);
    }
    const std::array<const double *, 2> Columns = {X.data(), Y.data()};
    for (const char *Text : Formulas) {
      SCOPED_TRACE(std::string(Text) + " at " + std::to_string(Points) + " points");
      const TCompileResult Compiled = this->Compiled(Text);
      ASSERT_TRUE(Compiled.Ok()) << Compiled.Error.Message;
      std::vector<double> Results(Points, -1);
      const TManyResult Many = EvaluateMany(Compiled.Program, Columns, Points, Results);
      ASSERT_TRUE(Many.Valid);
      size_t Flagged = 0;
      for (size_t I = 0; I < Points; ++I) {
        const double Point[] = {X[I], Y[I]};
        const TEvalResult One = Evaluate(Compiled.Program, Point);
        EXPECT_TRUE(SameValue(Results[I], One.Value)) << "point " << I;
        if (One.NonFinite && Flagged++ == 0) {
          EXPECT_EQ(Many.FirstPoint, I);
          EXPECT_EQ(Many.Element, One.Element);
          EXPECT_EQ(Many.Pos, One.Pos);
        }
      }
      EXPECT_EQ(Many.NonFinite, Flagged);
    }
  }
}

TEST_F(EvalTest, RefusesArgumentsThatDoNotFit) {
  const TCompileResult Compiled = this->Compiled("X+Y");
  ASSERT_TRUE(Compiled.Ok());
  const double Values[] = {1, 2, 3};
  std::vector<double> Results(3, -1);
  const std::array<const double *, 2> Both = {Values, Values};
  const std::array<const double *, 1> OnlyX = {Values};
  const std::array<const double *, 2> NilY = {Values, nullptr};
  EXPECT_FALSE(EvaluateMany(Compiled.Program, OnlyX, 3, Results).Valid);
  EXPECT_FALSE(EvaluateMany(Compiled.Program, NilY, 3, Results).Valid);
  EXPECT_FALSE(EvaluateMany(Compiled.Program, Both, 4, Results).Valid); // Results hold 3
  EXPECT_FALSE(EvaluateMany(TProgram{}, Both, 3, Results).Valid);
  EXPECT_EQ(Results, std::vector<double>(3, -1));
  EXPECT_TRUE(EvaluateMany(Compiled.Program, Both, 3, Results).Valid);
  EXPECT_EQ(Results, (std::vector<double>{2, 4, 6}));
}
