// The libFuzzer hook of one fuzz target; ZELMORA_FUZZ_ENTRY names its entry point.
#include "FuzzTargets.h"
#include "Require.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken invariant aborts, so that libFuzzer keeps the input as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  try {
    zelmora::ZELMORA_FUZZ_ENTRY({Data, Size});
  } catch (const zelmora::TBrokenInvariant &Broken) {
    std::fprintf(stderr, "%s\n", Broken.what());
    std::abort();
  }
  return 0;
}
