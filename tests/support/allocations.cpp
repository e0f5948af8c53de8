#include "support/allocations.h"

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
  if (void* block = std::malloc(size > 0 ? size : 1)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }

#endif

namespace test {

int64_t Allocations() { return Count; }

int64_t CountAllocations(const std::function<void()>& work) {
  const int64_t before = Count;
  work();
  return Count - before;
}

}  // namespace test
