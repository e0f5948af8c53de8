/*
 * Turns each collider's settings and its object's pose into a world-space Shape. The getters
 * rebuild it through Place, which calls the type's own MakeShape, only when the remembered pose
 * version no longer fits; writing fields clears that version and so forces a rebuild. While
 * enabled, a collider is registered with the PhysicsWorld.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/collision_mesh.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh.h"

namespace engine {

void Collider::Describe(Fields<Collider>& fields) {
  fields.Add("isTrigger", &Collider::IsTrigger_);
  fields.Add("friction", &Collider::Friction_).Range(0, 10);
  fields.Add("bounciness", &Collider::Bounciness_).Range(0, 1);
}

void Collider::OnEnable() { Global<PhysicsWorld>().Add(*this); }
void Collider::OnDisable() { Global<PhysicsWorld>().Remove(*this); }

void Collider::Place() const {
  Placement_.Solid = MakeShape();
  Placement_.Box = Placement_.Solid.WorldBounds();
  // Goes up with every rebuild, even if the new shape equals the old.
  ++Placement_.Version;
  PlacedPose_ = Owner().PoseVersion();
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
  fields.Inherit<Collider>();
  fields.Add("center", &BoxCollider::Center_);
  fields.Add("size", &BoxCollider::Size_);
}

Shape BoxCollider::MakeShape() const {
  // Boxes are given by half extents, and the absolute value absorbs mirroring: size 2 at scale -3
  // gives 3.
  return {Shape::Kind::Box, Owner().TransformPoint(Center_), Owner().Rotation(),
          glm::abs(Size_ * Owner().LossyScale()) * 0.5f};
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
  fields.Inherit<Collider>();
  fields.Add("center", &SphereCollider::Center_);
  fields.Add("radius", &SphereCollider::Radius_).Range(0, Infinity);
}

Shape SphereCollider::MakeShape() const {
  const Vector3 scale = glm::abs(Owner().LossyScale());
  // A sphere is a capsule whose straight part has no length.
  return {Shape::Kind::Capsule, Owner().TransformPoint(Center_), Owner().Rotation(),
          Vector3(Radius_ * std::max({scale.x, scale.y, scale.z}), 0, 0)};
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
  fields.Inherit<Collider>();
  fields.Add("center", &CapsuleCollider::Center_);
  fields.Add("radius", &CapsuleCollider::Radius_).Range(0, Infinity);
  fields.Add("height", &CapsuleCollider::Height_).Range(0, Infinity);
  fields.Add("direction", &CapsuleCollider::Direction_);
}

Shape CapsuleCollider::MakeShape() const {
  // The value indexes vectors below, so one read from outside the enum must be brought into range.
  const int along = Clamp(static_cast<int>(Direction_), 0, 2);
  const Vector3 scale = glm::abs(Owner().LossyScale());
  const float radius = Radius_ * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  Vector3 axis;
  axis[along] = 1;
  // Radius 0.5 and height 2 at scale 1 leave a straight half of 0.5. A height below twice the
  // radius gives 0, hence a sphere.
  return {Shape::Kind::Capsule, Owner().TransformPoint(Center_),
          Owner().Rotation() * FromToRotation(Axis::Up, axis),
          Vector3(radius, std::max(Height_ * scale[along] / 2 - radius, 0.0f), 0)};
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
  fields.Inherit<Collider>();
  fields.Add("mesh", &MeshCollider::Mesh_).Required();
  fields.OnRead<&MeshCollider::PrepareOnLoad>();
}

void MeshCollider::Prepare() const {
  // Builds at most once. Without a full triangle Triangles_ stays null, as CollisionMesh needs at
  // least one.
  if (Triangles_ || !Mesh_ || Mesh_->Data().Indices.size() < 3) return;
  Triangles_ = std::make_shared<CollisionMesh>(Mesh_->Data().Positions, Mesh_->Data().Indices);
}

Shape MeshCollider::MakeShape() const {
  Prepare();  // a copy of a live object was never read
  return {Shape::Kind::Mesh, Owner().Position(), Owner().Rotation(), Owner().LossyScale(), Triangles_};
}

}  // namespace engine
