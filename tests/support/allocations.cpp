/*
 * Counts, for each thread apart, how often a block is asked of the heap. Without a sanitizer it
 * replaces the global operators new and delete, so direct calls of malloc are not counted; array
 * forms arrive here through their default versions.
 */
#include "support/allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local int64_t Count = 0;

}  // namespace

#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)

// A sanitizer keeps the allocator to itself, and calls this for every block.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) { ++Count; }

#else

void* operator new(size_t size) {
  ++Count;
  // malloc may return null for 0 bytes, which would look like a lack of memory.
  if (void* block = std::malloc(size > 0 ? size : 1)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }

// Aligned blocks too: images take theirs so.
void* operator new(size_t size, std::align_val_t alignment) {
  ++Count;
  const auto boundary = static_cast<size_t>(alignment);
  // Rounds up to a multiple of the alignment for aligned_alloc: 100 bytes at 64 become 128, and 0
  // bytes become 64.
  const size_t whole = (std::max(size, size_t{1}) + boundary - 1) / boundary * boundary;
  if (void* block = std::aligned_alloc(boundary, whole)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, size_t, std::align_val_t) noexcept { std::free(block); }

#endif

namespace test {

int64_t Allocations() { return Count; }

int64_t CountAllocations(const std::function<void()>& work) {
  const int64_t before = Count;
  work();
  return Count - before;
}

}  // namespace test
