#pragma once

#include <array>

#include "engine/core/bounds.h"

namespace engine {

/// The opening of a view: the tangents of the angles from straight ahead to its four edges.
struct Lens {
  float Left = -1;
  float Right = 1;
  float Down = -1;
  float Up = 1;

  static Lens Symmetric(float vertical_degrees, float aspect);
  /// From a view space that looks along +z to GL's clip space.
  Matrix4 Projection(float near, float far) const;
};

/// From a view space that looks along +z to GL's clip space, for a box `half_size` wide on either side.
Matrix4 OrthographicProjection(float half_size, float near, float far);

/// From the world to the space of something that stands at `pose`.
Matrix4 ViewMatrix(const Pose& pose);

/// The six planes that bound what a view can see.
class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const Matrix4& view_projection);

  /// True when the box is inside or crosses a plane; near a corner it may err on that side.
  bool Intersects(const Bounds& bounds) const;

 private:
  std::array<Vector4, 6> Planes_;  ///< Facing inwards.
};

}  // namespace engine
