// Which code paths run here: asked of the processor once, through the compiler's run-time
// test, which also checks that the system saves the wide registers.
#include "eval/CodePath.h"

namespace zelmora {

bool CodePathRuns(TCodePath Path) {
  switch (Path) {
  // NOLINTNEXTLINE(bugprone-branch-clone): every x86-64 processor runs both paths
  case cpPortable:
    return true;
#if ZELMORA_EVAL_X86
  case cpSse2:
    return true;
  case cpAvx2:
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
  case cpAvx512:
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f");
#endif
  default:
    return false;
  }
}

TCodePath WidestCodePath() {
  static const TCodePath Widest = [] {
    TCodePath Found = cpPortable;
    for (const TCodePath Path : CodePaths)
      if (CodePathRuns(Path))
        Found = Path;
    return Found;
  }();
  return Widest;
}

const char *CodePathName(TCodePath Path) {
  switch (Path) {
  case cpPortable:
    return "portable";
  case cpSse2:
    return "sse2";
  case cpAvx2:
    return "avx2";
  case cpAvx512:
    return "avx512";
  }
  return "unknown";
}

} // namespace zelmora
