/*
 * Keeps triangles in a Bullet search tree, finds the first face along a ray and lists the scaled
 * triangles. Bullet's vertex array only points into Positions_ and Indices_, so both must outlive
 * the tree and never be resized.
 */
#include "engine/physics/collision_mesh.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/solver/bullet_math.h"

namespace engine {
namespace {

struct NearestFace : btTriangleRaycastCallback {
  NearestFace(const btVector3& from, const btVector3& to)
      : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

  btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
    Contact = RayContact{fraction, FromBullet(normal)};
    // The returned fraction becomes the callback's new limit, so farther faces are no longer
    // reported and the last contact kept is the nearest.
    return fraction;
  }

  std::optional<RayContact> Contact;
};

}  // namespace

CollisionMesh::CollisionMesh(std::vector<Vector3> positions, std::vector<uint32_t> indices)
    : Positions_(std::move(positions)), Indices_(std::move(indices)) {
  Triangles_ = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(Indices_.size() / 3), reinterpret_cast<int*>(Indices_.data()), 3 * sizeof(uint32_t),
      static_cast<int>(Positions_.size()), &Positions_.front().x, sizeof(Vector3));
  Tree_ = std::make_unique<btBvhTriangleMeshShape>(Triangles_.get(), true);
  const Vector3 low = FromBullet(Tree_->getLocalAabbMin());
  const Vector3 high = FromBullet(Tree_->getLocalAabbMax());
  // Centre and half extents: from -1 to 3 gives 1 and 2.
  Bounds_ = {(low + high) * 0.5f, (high - low) * 0.5f};
}

CollisionMesh::~CollisionMesh() = default;

std::optional<RayContact> CollisionMesh::FirstFace(const Vector3& from, const Vector3& to) const {
  NearestFace nearest(ToBullet(from), ToBullet(to));
  Tree_->performRaycast(&nearest, ToBullet(from), ToBullet(to));
  return nearest.Contact;
}

void CollisionMesh::AppendTriangles(const Vector3& scale, std::vector<Vector3>& corners) const {
  const size_t mirrored = scale.x * scale.y * scale.z < 0 ? 1 : 0;  // a mirror image winds the other way
  for (size_t i = 0; i + 2 < Indices_.size(); i += 3) {
    // Swapping the last two corners restores the winding: indices 0, 1, 2 are taken as 0, 2, 1
    // when one or three scales are negative.
    for (const size_t corner : {i, i + 1 + mirrored, i + 2 - mirrored}) {
      corners.push_back(Positions_[Indices_[corner]] * scale);
    }
  }
}

}  // namespace engine
