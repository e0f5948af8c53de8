#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/shape.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace engine {

/// Triangles with a search tree over them. They are solid from the front only.
class CollisionMesh {
 public:
  /// `indices` holds at least one triangle.
  CollisionMesh(std::vector<Vector3> positions, std::vector<uint32_t> indices);
  ~CollisionMesh();

  const std::vector<Vector3>& Positions() const { return Positions_; }
  const Bounds& LocalBounds() const { return Bounds_; }
  btBvhTriangleMeshShape* Tree() const { return Tree_.get(); }

  /// The first face between two points; the distance is a fraction of the way.
  std::optional<RayContact> FirstFace(const Vector3& from, const Vector3& to) const;
  void AppendTriangles(const Vector3& scale, std::vector<Vector3>& corners) const;

 private:
  std::vector<Vector3> Positions_;
  std::vector<uint32_t> Indices_;
  Bounds Bounds_;
  std::unique_ptr<btTriangleIndexVertexArray> Triangles_;
  std::unique_ptr<btBvhTriangleMeshShape> Tree_;
};

}  // namespace engine
