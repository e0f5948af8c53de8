/*
 * Lets failed tests print vectors and rotations readably, and compares them by one distance or
 * angle instead of by component.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/format.h"
#include "engine/core/math.h"

namespace glm {

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stand in the
// value's own namespace.
inline void PrintTo(const vec3& value, std::ostream* out) { *out << engine::Format("{0}", value); }
inline void PrintTo(const quat& value, std::ostream* out) {
  *out << engine::Format("Euler{0}", engine::ToEuler(value));
}

}  // namespace glm

namespace test {

/// `EXPECT_THAT(position, IsNear({1, 2, 3}))`
inline auto IsNear(engine::Vector3 expected, float metres = 1e-4f) {
  // Captures by value, because the matcher outlives this call.
  const auto distance = [expected](engine::Vector3 actual) { return engine::Distance(actual, expected); };
  return testing::ResultOf(engine::Format("distance from {0}", expected), distance, testing::Le(metres));
}

inline auto IsTurnedAs(engine::Quaternion expected, float degrees = 0.2f) {
  const auto angle = [expected](engine::Quaternion actual) { return engine::Angle(actual, expected); };
  return testing::ResultOf(engine::Format("angle from Euler{0}", engine::ToEuler(expected)), angle,
                           testing::Le(degrees));
}

}  // namespace test
