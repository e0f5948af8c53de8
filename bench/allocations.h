#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "support/allocations.h"

namespace bench {

using test::Allocations;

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
