/*
 * Tests spring tips against spheres and capsules and pushes those inside out to the surface. The
 * member CheckHit gets a world-space shape from ConvertToShape and passes it to the static test,
 * which needs no component. World positions are cached for the frame, while the radius is read at
 * each call.
 */
#include "game/body/springs/spring_collider.h"

#include <algorithm>
#include <utility>

namespace game {

void SpringCollider::Describe(engine::Fields<SpringCollider>& fields) {
  fields.Add("DrawGizmo", &SpringCollider::DrawGizmo_).Note("no effect in play");
}

// The base has no volume, so nothing hits it.
bool SpringCollider::CheckHit(Vector3 tip_world_pos, float /*radius*/, Vector3& new_pos) {
  new_pos = tip_world_pos;
  return false;
}

bool SpringCollider::IsFirstUseInFrame() {
  const int32_t frame = Time::FrameCount();
  // Asking also marks the frame as used, so a second call in the same frame gets false; call it
  // once for each placement.
  return std::exchange(LastUpdateFrame_, frame) != frame;
}

void SpringSphereCollider::Describe(engine::Fields<SpringSphereCollider>& fields) {
  fields.Inherit<SpringCollider>();
  fields.Add("Radius", &SpringSphereCollider::Radius_);
  fields.Add("Center", &SpringSphereCollider::Center_);
}

bool SpringSphereCollider::CheckHit(Vector3 center, float sphere_radius, Vector3 tip, float radius,
                                    Vector3& new_pos) {
  // Both radii count: a sphere of 0.5 and a tip of 0.05 keep the centres 0.55 apart. Squared
  // lengths avoid a root when nothing is hit.
  const float reach = sphere_radius + radius;
  const bool hits = engine::SqrLength(tip - center) < reach * reach;
  new_pos = hits ? center + engine::Normalized(tip - center) * reach : tip;
  return hits;
}

SpringCollider::Shape SpringSphereCollider::ConvertToShape() {
  if (IsFirstUseInFrame()) WorldCenter_ = Owner().TransformPoint(Center_);
  return {WorldCenter_, {}, Radius_, ParallelSpringBone::ShapeType::Sphere};
}

// If the collider was already placed in this frame, a new centre takes effect in the next one.
void SpringSphereCollider::Set(float radius, Vector3 center) {
  Radius_ = radius;
  Center_ = center;
}

void SpringCapsuleCollider::Describe(engine::Fields<SpringCapsuleCollider>& fields) {
  fields.Inherit<SpringCollider>();
  fields.Add("Height", &SpringCapsuleCollider::Height_);
  fields.Add("Radius", &SpringCapsuleCollider::Radius_);
  fields.Add("Center", &SpringCapsuleCollider::Center_);
  fields.Add("Direction", &SpringCapsuleCollider::Direction_);
}

bool SpringCapsuleCollider::CheckHit(Vector3 start, Vector3 end, float capsule_radius, Vector3 tip,
                                     float radius, Vector3& new_pos) {
  const Vector3 segment = end - start;
  // The capsule becomes a sphere around the segment's nearest point. For a segment (0, 2, 0) and a
  // tip at (1, 1, 0) from its start, 2 / 4 gives the middle.
  const Vector3 closest =
      start + segment * engine::Progress(engine::Dot(tip - start, segment), engine::SqrLength(segment));
  const float reach = capsule_radius + radius;
  const bool hits = engine::SqrLength(tip - closest) <= reach * reach;
  new_pos = hits ? closest + engine::Normalized(tip - closest) * reach : tip;
  return hits;
}

SpringCollider::Shape SpringCapsuleCollider::ConvertToShape() {
  if (IsFirstUseInFrame()) {
    // The caps are taken off the height: a height of 1 and a radius of 0.2 leave 0.3 on either
    // side of the centre. When the caps use up the height, both ends meet and the capsule acts as
    // a sphere.
    const Vector3 half =
        DirectionAxes.at(static_cast<size_t>(Direction_)) * (std::max(Height_ - 2 * Radius_, 0.0f) / 2);
    WorldCylinderStart_ = Owner().TransformPoint(Center_ + half);
    WorldCylinderEnd_ = Owner().TransformPoint(Center_ - half);
  }
  return {WorldCylinderStart_, WorldCylinderEnd_, Radius_, ParallelSpringBone::ShapeType::Capsule};
}

void SpringCapsuleCollider::Set(float height, float radius, Vector3 center, CapsuleDirection direction) {
  Height_ = height;
  Radius_ = radius;
  Center_ = center;
  Direction_ = direction;
}

}  // namespace game
