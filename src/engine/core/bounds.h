#pragma once

#include <span>

#include "engine/core/math.h"

namespace engine {

/// A box along the axes.
struct Bounds {
  Vector3 Center;
  Vector3 Extents;  ///< Half the size.

  static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

  /// An empty box at the origin when there are no points.
  static Bounds Around(std::span<const Vector3> points) {
    if (points.empty()) return {};
    Vector3 min = points.front(), max = min;
    for (const Vector3& point : points) {
      min = glm::min(min, point);
      max = glm::max(max, point);
    }
    return FromMinMax(min, max);
  }

  Vector3 Min() const { return Center - Extents; }
  Vector3 Max() const { return Center + Extents; }
  Vector3 Size() const { return Extents * 2.0f; }
  Vector3 ClosestPoint(Vector3 point) const { return glm::clamp(point, Min(), Max()); }
  bool Contains(Vector3 point) const { return ClosestPoint(point) == point; }

  void Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
  }

  /// The box around this one once it has been moved by `matrix`.
  Bounds Transformed(const Matrix4& matrix) const {
    Vector3 extents;
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vector3(matrix[axis])) * Extents[axis];
    return {MultiplyPoint(matrix, Center), extents};
  }
};

}  // namespace engine
