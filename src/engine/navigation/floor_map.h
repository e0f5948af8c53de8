#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The true height of the floor. A baked mesh is made of voxels and floats a little above it.
class FloorMap {
 public:
  /// `triangles` holds three corners each, in world space; those that do not face up are dropped.
  explicit FloorMap(std::span<const Vector3> triangles);

  /// The height of the floor over or under `point` that is nearest to it, within `reach` metres.
  std::optional<float> HeightNear(const Vector3& point, float reach) const;

 private:
  struct Triangle {
    Vector3 A, B, C;
  };
  struct Cell {
    int32_t Column = 0;
    int32_t Row = 0;
  };

  Cell CellOf(const Vector3& point) const;

  std::vector<Triangle> Triangles_;
  std::vector<std::vector<uint32_t>> Cells_;  // row by row: the triangles that may cover each cell
  Vector3 Origin_;
  Cell Last_;
};

}  // namespace engine
