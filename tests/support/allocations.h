#pragma once

#include <cstdint>
#include <functional>

namespace test {

/// How often this thread takes memory from the heap while it runs `work`.
int64_t CountAllocations(const std::function<void()>& work);

}  // namespace test
