#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/bounds.h"

namespace engine {

class CollisionMesh;

/// Where a ray first meets a surface.
struct RayContact {
  float Distance = 0;
  Vector3 Normal;
};

/// The geometry of a collider in world space, with the object's scale already applied.
struct Shape {
  enum class Kind { Box, Capsule, Mesh };

  Kind Type = Kind::Box;
  Vector3 Position;
  Quaternion Rotation;
  /// Box: half its size. Capsule: x is the radius, y half the distance between the centres of its
  /// caps, which lie on its own y axis (0 makes a sphere). Mesh: its scale.
  Vector3 Size;
  std::shared_ptr<const CollisionMesh> Mesh;

  /// `direction` has length 1. A ray that starts inside, or behind a mesh's face, meets nothing.
  std::optional<RayContact> Raycast(const Vector3& origin, const Vector3& direction,
                                    float max_distance) const;

  /// The smallest axis-aligned box round the shape (for a mesh: round its own box).
  Bounds WorldBounds() const;

  /// Appends the surface, three corners a triangle. A capsule gives a prism that encloses it.
  void AppendTriangles(std::vector<Vector3>& corners) const;
};

}  // namespace engine
