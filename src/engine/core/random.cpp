#include "engine/core/random.h"

#include <random>

namespace engine::Random {
namespace {

// The engine's raw output is the same in every standard library; its distributions are not, so none is used.
std::mt19937 Generator;

}  // namespace

void Seed(uint32_t seed) { Generator.seed(seed); }

float Value() { return static_cast<float>(Generator() >> 8) / 0xffffff; }

float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

int32_t Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int32_t>(min + static_cast<int64_t>(count * Generator() >> 32));
}

}  // namespace engine::Random
