// EvaluateMany's kernel on AVX2, four points per instruction; this file alone is compiled with
// -mavx2, and EvaluateMany calls it only where the processor has AVX2.
#include "BlockKernel.h"

#include <immintrin.h>

namespace zelmora {

namespace {

struct TAvx2Lanes {
  using TVec = __m256d;
  static constexpr size_t Width = 4;
  /// As on AVX-512 (ManyAvx512.cpp).
  static constexpr bool CallsEarly = true;
  static TVec Load(const double *From) { return _mm256_loadu_pd(From); }
  static void Store(double *To, TVec Value) { _mm256_storeu_pd(To, Value); }
  static TVec Splat(double Value) { return _mm256_set1_pd(Value); }
  static TVec Zero() { return _mm256_setzero_pd(); }
  static TVec Add(TVec A, TVec B) { return _mm256_add_pd(A, B); }
  static TVec Sub(TVec A, TVec B) { return _mm256_sub_pd(A, B); }
  static TVec Mul(TVec A, TVec B) { return _mm256_mul_pd(A, B); }
  static TVec Div(TVec A, TVec B) { return _mm256_div_pd(A, B); }
  static TVec Sqrt(TVec X) { return _mm256_sqrt_pd(X); }
  static TVec Neg(TVec X) { return _mm256_xor_pd(X, _mm256_set1_pd(-0.0)); }
  static TVec Abs(TVec X) { return _mm256_andnot_pd(_mm256_set1_pd(-0.0), X); }
  static TVec Trunc(TVec X) { return _mm256_round_pd(X, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC); }
  /// As on SSE2: ±inf and NaN times zero are NaN, which an or keeps.
  static TVec Flag(TVec Flags, TVec X) { return _mm256_or_pd(Flags, _mm256_mul_pd(X, Zero())); }
  static bool AllFinite(TVec Flags) {
    return _mm256_movemask_pd(_mm256_cmp_pd(Flags, Flags, _CMP_UNORD_Q)) == 0;
  }
};

} // namespace

void RunManyAvx2(TManyJob &Job) { TBlockKernel<TAvx2Lanes>(Job).Run(); }

} // namespace zelmora
