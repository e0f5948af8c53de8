#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

/// How often this thread has called operator new.
int64_t Allocations();

/// Made just before a benchmark's loop, it reports the counter "allocations": those of one iteration.
class CountAllocations {
 public:
  explicit CountAllocations(benchmark::State& state) : State_(state), Before_(Allocations()) {}
  ~CountAllocations() {
    const auto count = static_cast<double>(Allocations() - Before_);
    State_.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
  }

 private:
  benchmark::State& State_;
  int64_t Before_;
};

}  // namespace bench
