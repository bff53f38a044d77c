// EvaluateMany's kernel in plain C++, one point per operation: the path of every processor.
#include "BlockKernel.h"

namespace zelmora {

namespace {

struct TPortableLanes {
  using TVec = double;
  static constexpr size_t Width = 1;
  static constexpr bool CallsEarly = false;
  static TVec Load(const double *From) { return *From; }
  static void Store(double *To, TVec Value) { *To = Value; }
  static TVec Splat(double Value) { return Value; }
  static TVec Zero() { return 0; }
  static TVec Add(TVec A, TVec B) { return A + B; }
  static TVec Sub(TVec A, TVec B) { return A - B; }
  static TVec Mul(TVec A, TVec B) { return A * B; }
  static TVec Div(TVec A, TVec B) { return A / B; }
  static TVec Sqrt(TVec X) { return std::sqrt(X); }
  static TVec Neg(TVec X) { return -X; }
  static TVec Abs(TVec X) { return std::fabs(X); }
  static TVec Trunc(TVec X) { return std::trunc(X); }
  /// ±inf and NaN times zero are NaN, and a NaN stays in a sum.
  static TVec Flag(TVec Flags, TVec X) { return Flags + X * 0; }
  static bool AllFinite(TVec Flags) { return Flags == 0; }
};

} // namespace

void RunManyPortable(TManyJob &Job) { TBlockKernel<TPortableLanes>(Job).Run(); }

} // namespace zelmora
