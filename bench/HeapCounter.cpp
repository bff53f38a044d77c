// The counting allocator: glibc's malloc family wrapped by the executable's own definitions.
//
// The executable's malloc takes precedence over the C library's for every shared library too,
// so operator new (which calls malloc) and Qt's own malloc calls are all counted once.
#include "HeapCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

extern "C" {
void *__libc_malloc(size_t Size);
void *__libc_calloc(size_t Count, size_t Size);
void *__libc_realloc(void *Block, size_t Size);
void *__libc_memalign(size_t Alignment, size_t Size);
void __libc_free(void *Block);
}

namespace {
std::atomic<uint64_t> Allocations{0};

void Count() { Allocations.fetch_add(1, std::memory_order_relaxed); }
} // namespace

uint64_t zelmora::bench::HeapAllocations() { return Allocations.load(std::memory_order_relaxed); }

extern "C" {
void *malloc(size_t Size) {
  Count();
  return __libc_malloc(Size);
}

void *calloc(size_t Items, size_t Size) {
  Count();
  return __libc_calloc(Items, Size);
}

void *realloc(void *Block, size_t Size) {
  if (Block == nullptr)
    Count();
  return __libc_realloc(Block, Size);
}

void *aligned_alloc(size_t Alignment, size_t Size) {
  Count();
  return __libc_memalign(Alignment, Size);
}

void *memalign(size_t Alignment, size_t Size) {
  Count();
  return __libc_memalign(Alignment, Size);
}

int posix_memalign(void **Result, size_t Alignment, size_t Size) {
  if (Alignment < sizeof(void *) || (Alignment & (Alignment - 1)) != 0)
    return EINVAL;
  Count();
  void *Block = __libc_memalign(Alignment, Size);
  if (Block == nullptr)
    return ENOMEM;
  *Result = Block;
  return 0;
}

void free(void *Block) { __libc_free(Block); }
}
