#pragma once

#include <cstdint>

#include "engine/core/math.h"

/// The game's one random stream. Main thread only; each new world seeds it.
namespace engine::Random {

void Seed(uint32_t seed);
/// 0..1, both ends included.
float Value();
/// Both ends included.
float Range(float min, float max);
/// `max` excluded; `min` when the range is empty.
int32_t Range(int32_t min, int32_t max);

}  // namespace engine::Random
