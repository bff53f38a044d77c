// The bench's formulas written by hand in C++: the limit that the evaluator is measured against.
#ifndef ZELMORA_BENCH_HANDWRITTEN_H
#define ZELMORA_BENCH_HANDWRITTEN_H

#include <cstddef>

namespace zelmora::bench {

/// TestFormula at \p X, in the order the formula writes its operations.
double HandTestFormula(double X);
/// EvalLongFormula at \p X, likewise.
double HandLongFormula(double X);

/// Results[I] = HandTestFormula(Xs[I]) for I below \p Count, as one loop.
void HandTestFormulaMany(const double *Xs, double *Results, size_t Count);
/// Results[I] = HandLongFormula(Xs[I]) for I below \p Count, as one loop.
void HandLongFormulaMany(const double *Xs, double *Results, size_t Count);

} // namespace zelmora::bench

#endif
