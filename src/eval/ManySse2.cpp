// EvaluateMany's kernel on SSE2, two points per instruction: the path of every x86-64
// processor, compiled without further flags.
#include "BlockKernel.h"

#include <emmintrin.h>

namespace zelmora {

namespace {

struct TSse2Lanes {
  using TVec = __m128d;
  static constexpr size_t Width = 2;
  static constexpr bool CallsEarly = false;
  static TVec Load(const double *From) { return _mm_loadu_pd(From); }
  static void Store(double *To, TVec Value) { _mm_storeu_pd(To, Value); }
  static TVec Splat(double Value) { return _mm_set1_pd(Value); }
  static TVec Zero() { return _mm_setzero_pd(); }
  static TVec Add(TVec A, TVec B) { return _mm_add_pd(A, B); }
  static TVec Sub(TVec A, TVec B) { return _mm_sub_pd(A, B); }
  static TVec Mul(TVec A, TVec B) { return _mm_mul_pd(A, B); }
  static TVec Div(TVec A, TVec B) { return _mm_div_pd(A, B); }
  static TVec Sqrt(TVec X) { return _mm_sqrt_pd(X); }
  static TVec Neg(TVec X) { return _mm_xor_pd(X, _mm_set1_pd(-0.0)); }
  static TVec Abs(TVec X) { return _mm_andnot_pd(_mm_set1_pd(-0.0), X); }
  /// SSE2 has no rounding instruction: below 2^52, |x| + 2^52 - 2^52 is |x| rounded to an
  /// integer, exactly; one less where that rounded up; then x's sign (trunc(-0.5) is -0).
  /// From 2^52 on every double is an integer, and ±inf and NaN stay as they are.
  static TVec Trunc(TVec X) {
    const TVec Sign = _mm_set1_pd(-0.0);
    const TVec Big = _mm_set1_pd(4503599627370496.0);
    const TVec Magnitude = _mm_andnot_pd(Sign, X);
    TVec Rounded = _mm_sub_pd(_mm_add_pd(Magnitude, Big), Big);
    Rounded = _mm_sub_pd(Rounded, _mm_and_pd(_mm_cmpgt_pd(Rounded, Magnitude), _mm_set1_pd(1)));
    Rounded = _mm_or_pd(Rounded, _mm_and_pd(X, Sign));
    const TVec Small = _mm_cmplt_pd(Magnitude, Big);
    return _mm_or_pd(_mm_and_pd(Small, Rounded), _mm_andnot_pd(Small, X));
  }
  /// ±inf and NaN times zero are NaN, and the bits of a NaN stay a NaN in an or; a finite
  /// value gives ±0.
  static TVec Flag(TVec Flags, TVec X) { return _mm_or_pd(Flags, _mm_mul_pd(X, Zero())); }
  static bool AllFinite(TVec Flags) { return _mm_movemask_pd(_mm_cmpunord_pd(Flags, Flags)) == 0; }
};

} // namespace

void RunManySse2(TManyJob &Job) { TBlockKernel<TSse2Lanes>(Job).Run(); }

} // namespace zelmora
