#pragma once

#include <cstdint>
#include <functional>

namespace test {

/// How often this thread has taken memory from the heap.
int64_t Allocations();

/// How often it does so while it runs `work`.
int64_t CountAllocations(const std::function<void()>& work);

}  // namespace test
