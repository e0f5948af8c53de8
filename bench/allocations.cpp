/*
 * Replaces global new and delete with malloc and free, keeping a separate count of allocations for
 * each thread.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t Count = 0;

}  // namespace

int64_t bench::Allocations() { return Count; }

void* operator new(size_t size) {
  ++Count;
  // malloc(0) may return null, which here would mean failure.
  if (void* const memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
