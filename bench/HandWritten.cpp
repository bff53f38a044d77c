// The formulas as a programmer would write them, with the evaluator's flags, in a file of their
// own: the benchmark's constant X is not known here, so nothing is folded away from the call.
//
// The operations come in the formulas' own order, so the values are bit for bit the
// evaluator's.
#include "HandWritten.h"

#include <cmath>

namespace zelmora::bench {

double HandTestFormula(double X) {
  return std::sqrt(std::sqrt(std::sqrt(std::sqrt(std::sqrt(X))))) / 2 +
         std::sin(1 / X + 1 / (X * X + 1) + 1);
}

double HandLongFormula(double X) {
  return HandTestFormula(X) + std::fabs(X - 2) / (X * X + 3) * std::exp(X);
}

void HandTestFormulaMany(const double *Xs, double *Results, size_t Count) {
  for (size_t I = 0; I < Count; ++I)
    Results[I] = HandTestFormula(Xs[I]);
}

void HandLongFormulaMany(const double *Xs, double *Results, size_t Count) {
  for (size_t I = 0; I < Count; ++I)
    Results[I] = HandLongFormula(Xs[I]);
}

} // namespace zelmora::bench
