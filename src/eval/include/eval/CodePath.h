// TCodePath: the instruction sets EvaluateMany may run a program's arithmetic on. The widest
// one the processor has is chosen at run time, so that one build runs on every processor.
#ifndef ZELMORA_EVAL_CODEPATH_H
#define ZELMORA_EVAL_CODEPATH_H

#include <cstdint>

namespace zelmora {

/// A way of running the steps over a block of points; every one gives the same bits.
enum TCodePath : int32_t {
  cpPortable, ///< Plain C++, one point per operation: any processor.
  cpSse2,     ///< Two points per instruction: any x86-64 processor.
  cpAvx2,     ///< Four points per instruction.
  cpAvx512,   ///< Eight points per instruction (AVX-512 F).
};

/// Every path, narrowest first.
inline constexpr TCodePath CodePaths[] = {cpPortable, cpSse2, cpAvx2, cpAvx512};

/// Whether this build has \p Path and this processor and its system run it. Any thread.
[[nodiscard]] bool CodePathRuns(TCodePath Path);

/// The widest path that runs here: the one EvaluateMany takes. Any thread.
[[nodiscard]] TCodePath WidestCodePath();

/// "portable", "sse2", "avx2" or "avx512"; "unknown" for a value outside the enumeration.
/// Any thread.
[[nodiscard]] const char *CodePathName(TCodePath Path);

} // namespace zelmora

#endif
