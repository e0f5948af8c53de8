#pragma once

#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace test {

/// Whether the display shows a colour, or soon does, at a place in the current window: from (0, 0) at the
/// top left to (1, 1).
testing::AssertionResult WindowComesToShow(float u, float v, engine::Color wanted);

}  // namespace test
