/*
 * Finds the floor height near a point, using triangles sorted into a grid of square cells seen
 * from above. The constructor keeps the triangles that face up, fits the grid to their bounds and
 * enters each in the cells that its bounding box touches. HeightNear can then look in a single
 * cell. Both use CellOf, so building and lookup agree.
 */
#include "engine/navigation/floor_map.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float CellSize = 0.5f;
constexpr float EdgeTolerance = 1e-4f;  // so that no point falls between two triangles

/// Twice the area that the triangle covers seen from above; negative when it faces down.
float AreaFromAbove(const Vector3& a, const Vector3& b, const Vector3& c) {
  // For a at the origin, b one along z and c one along x, this gives 1, twice the area of 0.5.
  return (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
}

}  // namespace

FloorMap::FloorMap(std::span<const Vector3> triangles) {
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    // Drops walls, ceilings and slivers, which also keeps the division by area in HeightNear away
    // from zero.
    if (AreaFromAbove(triangles[i], triangles[i + 1], triangles[i + 2]) > 1e-6f) {
      Triangles_.push_back({triangles[i], triangles[i + 1], triangles[i + 2]});
    }
  }
  if (Triangles_.empty()) return;

  Vector3 top = Origin_ = Triangles_.front().A;
  for (const auto& [a, b, c] : Triangles_) {
    Origin_ = glm::min(glm::min(Origin_, a), glm::min(b, c));
    top = glm::max(glm::max(top, a), glm::max(b, c));
  }
  // Last_ holds the highest indices, not counts: a width of 1.2 gives column 2, hence three
  // columns.
  Last_ = {static_cast<int32_t>((top.x - Origin_.x) / CellSize),
           static_cast<int32_t>((top.z - Origin_.z) / CellSize)};
  Cells_.resize(static_cast<size_t>(Last_.Column + 1) * (Last_.Row + 1));

  for (uint32_t index = 0; index < Triangles_.size(); ++index) {
    const auto& [a, b, c] = Triangles_[index];
    const Cell from = CellOf(glm::min(a, glm::min(b, c)));
    const Cell to = CellOf(glm::max(a, glm::max(b, c)));
    for (int32_t row = from.Row; row <= to.Row; ++row) {
      for (int32_t column = from.Column; column <= to.Column; ++column) {
        Cells_[row * (Last_.Column + 1) + column].push_back(index);
      }
    }
  }
}

std::optional<float> FloorMap::HeightNear(const Vector3& point, float reach) const {
  if (Cells_.empty()) return std::nullopt;
  const Cell cell = CellOf(point);
  std::optional<float> nearest;
  for (const uint32_t index : Cells_[cell.Row * (Last_.Column + 1) + cell.Column]) {
    const auto& [a, b, c] = Triangles_[index];
    const float area = AreaFromAbove(a, b, c);
    // Each share is the part of the area opposite that corner: 1 at the corner, 0 on the far edge.
    // A negative share puts the point outside, and the shares also weight the corner heights
    // below.
    const float share_b = AreaFromAbove(a, point, c) / area;
    const float share_c = AreaFromAbove(a, b, point) / area;
    if (std::min({share_b, share_c, 1 - share_b - share_c}) < -EdgeTolerance) continue;

    const float height = a.y + (b.y - a.y) * share_b + (c.y - a.y) * share_c;
    if (const float gap = std::abs(height - point.y); gap <= reach) {
      // Shrinking the reach leaves only closer floors to win: from height 1, a floor at 0 rules
      // out one at 3.
      reach = gap;
      nearest = height;
    }
  }
  return nearest;
}

FloorMap::Cell FloorMap::CellOf(const Vector3& point) const {
  const Vector3 offset = (point - Origin_) / CellSize;
  // Clamping keeps the index valid for points beyond the grid. They land in an edge cell, where
  // the triangle test turns them away.
  return {std::clamp(static_cast<int32_t>(offset.x), 0, Last_.Column),
          std::clamp(static_cast<int32_t>(offset.z), 0, Last_.Row)};
}

}  // namespace engine
