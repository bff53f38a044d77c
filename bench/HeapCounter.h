// Counts the heap allocations of the benchmark process, so a benchmark can report how many
// blocks a step takes from the heap.
//
// The counter sits under operator new and under malloc alike: Qt's containers allocate with
// malloc directly, and a figure that missed them would flatter every Qt step.
#ifndef ZELMORA_BENCH_HEAPCOUNTER_H
#define ZELMORA_BENCH_HEAPCOUNTER_H

#include <cstdint>

namespace zelmora::bench {

/// Heap blocks allocated by any thread since the process started (malloc, calloc, realloc of
/// a null block, aligned allocations and every operator new that reaches them).
[[nodiscard]] uint64_t HeapAllocations();

/// The heap blocks one call of \p Step allocates; the benchmark runs it warm, after its loop,
/// so one-off allocations of the first call are not counted.
template <typename TStep> [[nodiscard]] uint64_t AllocationsOf(TStep &&Step) {
  const uint64_t Before = HeapAllocations();
  Step();
  return HeapAllocations() - Before;
}

} // namespace zelmora::bench

#endif
