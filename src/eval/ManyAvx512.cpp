// EvaluateMany's kernel on AVX-512 F, eight points per instruction; this file alone is
// compiled with -mavx512f, and EvaluateMany calls it only where the processor and its system
// run AVX-512.
#include "BlockKernel.h"

#include <immintrin.h>

namespace zelmora {

namespace {

struct TAvx512Lanes {
  using TVec = __m512d;
  static constexpr size_t Width = 8;
  /// Measured on the benchmark's formulas: two library calls in one loop pay on AVX2 and wider;
  /// on SSE2 they did not.
  static constexpr bool CallsEarly = true;
  static constexpr __mmask8 AllPoints = 0xFF;
  static TVec Load(const double *From) { return _mm512_loadu_pd(From); }
  static void Store(double *To, TVec Value) { _mm512_storeu_pd(To, Value); }
  static TVec Splat(double Value) { return _mm512_set1_pd(Value); }
  static TVec Zero() { return _mm512_setzero_pd(); }
  static TVec Add(TVec A, TVec B) { return _mm512_add_pd(A, B); }
  static TVec Sub(TVec A, TVec B) { return _mm512_sub_pd(A, B); }
  static TVec Mul(TVec A, TVec B) { return _mm512_mul_pd(A, B); }
  static TVec Div(TVec A, TVec B) { return _mm512_div_pd(A, B); }
  // The masked forms with every point selected: gcc 12 warns that the plain ones' undefined
  // source may be read.
  static TVec Sqrt(TVec X) { return _mm512_mask_sqrt_pd(X, AllPoints, X); }
  // The bitwise operations on doubles are AVX-512 DQ; F has them on integers.
  static TVec Neg(TVec X) {
    return _mm512_castsi512_pd(
        _mm512_xor_si512(_mm512_castpd_si512(X), _mm512_castpd_si512(_mm512_set1_pd(-0.0))));
  }
  static TVec Abs(TVec X) { return _mm512_abs_pd(X); }
  static TVec Trunc(TVec X) {
    return _mm512_mask_roundscale_pd(X, AllPoints, X, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
  }
  /// As on SSE2: ±inf and NaN times zero are NaN, which an or keeps.
  static TVec Flag(TVec Flags, TVec X) {
    return _mm512_castsi512_pd(
        _mm512_or_si512(_mm512_castpd_si512(Flags), _mm512_castpd_si512(_mm512_mul_pd(X, Zero()))));
  }
  static bool AllFinite(TVec Flags) { return _mm512_cmp_pd_mask(Flags, Flags, _CMP_UNORD_Q) == 0; }
};

} // namespace

void RunManyAvx512(TManyJob &Job) { TBlockKernel<TAvx512Lanes>(Job).Run(); }

} // namespace zelmora
