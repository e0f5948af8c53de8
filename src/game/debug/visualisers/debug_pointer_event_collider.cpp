/*
 * Gives a marker the shape of a collider by picking a mesh and copying the centre, size and axis
 * into the marker's own transform. Initialize tells the collider's kind and leaves the rest to
 * ShowAs, while ChangeColor can tint the marker on its own. The transform is a local one, so the
 * two line up only while the marker is a child of the collider's object.
 */
#include "game/debug/visualisers/debug_pointer_event_collider.h"

namespace game {
namespace {

// The capsule's height goes into the Y scale, so Y needs no turn. A quarter turn about Forward
// lays Y along X, and one about Right lays it along Z.
Quaternion TurnOnto(engine::CapsuleCollider::LongAxis axis) {
  using enum engine::CapsuleCollider::LongAxis;
  return axis == Y ? Quaternion() : engine::AngleAxis(90, axis == X ? Axis::Forward : Axis::Right);
}

}  // namespace

void DebugPointerEventCollider::Describe(engine::Fields<DebugPointerEventCollider>& fields) {
  fields.Add("_RendererComponent", &DebugPointerEventCollider::RendererComponent_);
  fields.Add("_FilterComponent", &DebugPointerEventCollider::FilterComponent_);
  fields.Add("_CubeMesh", &DebugPointerEventCollider::CubeMesh_);
  fields.Add("_SphereMesh", &DebugPointerEventCollider::SphereMesh_);
  fields.Add("_CapsuleMesh", &DebugPointerEventCollider::CapsuleMesh_);
  fields.Add("_DefaultColliderColor", &DebugPointerEventCollider::DefaultColliderColor_);
  fields.Add("_UnknownColliderColor", &DebugPointerEventCollider::UnknownColliderColor_);
}

void DebugPointerEventCollider::Initialize(const engine::Collider& collider) {
  // Comes first, so that a marker used again loses the unknown colour of an earlier collider.
  ChangeColor(DefaultColliderColor_);
  if (const auto* const box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
    ShowAs(CubeMesh_, box->Center(), box->Size());
  } else if (const auto* const sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
    ShowAs(SphereMesh_, sphere->Center(), Vector3(sphere->Radius()));
  } else if (const auto* const capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) {
    ShowAs(CapsuleMesh_, capsule->Center(), {capsule->Radius(), capsule->Height(), capsule->Radius()},
           TurnOnto(capsule->Direction()));
  } else {
    // No mesh or transform is set here, so the marker keeps those it had and just the colour
    // tells.
    ChangeColor(UnknownColliderColor_);
  }
}

void DebugPointerEventCollider::ShowAs(std::shared_ptr<engine::Mesh> mesh, Vector3 center, Vector3 scale,
                                       Quaternion rotation) {
  // Keeps it from vanishing, or from flickering against the surface that it marks.
  constexpr float Margin = 0.01f;
  if (FilterComponent_) FilterComponent_->SetMesh(std::move(mesh));
  Owner().SetLocalPosition(center);
  Owner().SetLocalRotation(rotation);
  // Works on each axis alone: a side of 0 becomes 0.02, and a side of 1 becomes 1.01.
  Owner().SetLocalScale(glm::max(scale, Margin) + Margin);
}

void DebugPointerEventCollider::ChangeColor(Color color) {
  if (RendererComponent_) RendererComponent_->EditPropertyBlock().SetColor("_Color", color);
}

}  // namespace game
