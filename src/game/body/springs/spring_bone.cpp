/*
 * Simulates one bone's tip as a point mass and turns the bone to face it. OnCreate records the
 * rest pose and length, then UpdateSpring places the bone on its parent's new pose, lets MoveTip
 * step the tip and writes the result. The parent pose is passed by reference through a chain, so
 * bones must be stepped from the root outwards.
 */
#include "game/body/springs/spring_bone.h"

#include <utility>

#include "engine/animation/name_hash.h"

namespace game {

void SpringBone::Describe(engine::Fields<SpringBone>& fields) {
  fields.Add("Child", &SpringBone::Child_).Note("a bone without one is skipped");
  fields.Add("BoneAxis", &SpringBone::BoneAxis_);
  fields.Add("Radius", &SpringBone::Radius_);
  fields.Add("IsUseEachBoneForceSettings", &SpringBone::IsUseEachBoneForceSettings);
  fields.Add("StiffnessForce", &SpringBone::StiffnessForce);
  fields.Add("DragForce", &SpringBone::DragForce);
  fields.Add("SpringForce", &SpringBone::SpringForce_);
  fields.Add("Colliders", &SpringBone::Colliders_);
  fields.Add("DebugGizmo", &SpringBone::DebugGizmo_).Note("no effect in play");
  fields.Add("Threshold", &SpringBone::Threshold_).Note("no effect in play");
  fields.Add("BoneTag", &SpringBone::BoneTag_);
  fields.Add("WireSphereGizmo", &SpringBone::WireSphereGizmo_).Note("no effect in play");
}

void SpringBone::OnCreate() {
  LocalRotation_ = Owner().LocalRotation();
  LocalPosition_ = Owner().LocalPosition();
  HashTag_ = engine::StringToHash(BoneTag_);
  if (Child_) SpringLength_ = engine::Distance(Owner().Position(), Child_->Position());
  // Must come before Reset, which returns at once while this is false.
  IsSetUp_ = true;
  Reset();
}

void SpringBone::Reset() {
  if (!IsSetUp_ || !Child_) return;
  Owner().SetLocalRotation(LocalRotation_);
  // Read after the rotation is restored, so the tip starts at the rest pose; equal positions mean
  // no speed.
  CurrTipPos = PrevTipPos = Child_->Position();
}

void SpringBone::UpdateSpring(TransformCache& parent, float weight) {
  if (Time::Delta() <= 0 || !IsSetUp_ || !Child_) {
    // A bone that can't swing still passes on its pose, so that the next one in the chain has a
    // valid parent.
    parent = Owner().WorldPose();
    return;
  }
  const engine::Pose rest{parent.Position + parent.Rotation * LocalPosition_,
                          parent.Rotation * LocalRotation_};
  MoveTip(rest);
  const Quaternion swing = engine::FromToRotation(rest.Rotation * BoneAxis_, CurrTipPos - rest.Position);
  // The weight blends only the pose that is written; the tip itself is simulated in full.
  parent = {rest.Position, engine::Lerp(rest.Rotation, swing * rest.Rotation, weight)};
  Owner().SetPositionAndRotation(parent.Position, parent.Rotation);
}

void SpringBone::MoveTip(const engine::Pose& rest) {
  const auto at_length = [&](Vector3 tip) {
    return rest.Position + engine::Normalized(tip - rest.Position) * SpringLength_;
  };
  // The last movement stands for speed: with a drag of 0.4, a tip that moved 0.1 carries on by
  // 0.06.
  const Vector3 step =
      (CurrTipPos - PrevTipPos) * (1 - DragForce) + rest.Rotation * BoneAxis_ * StiffnessForce + SpringForce_;
  PrevTipPos = std::exchange(CurrTipPos, at_length(CurrTipPos + step));
  for (const Ref<SpringCollider>& collider : Colliders_) {
    Vector3 pushed_out;
    // Colliders act in list order on the tip that the last one left. Each push is brought back to
    // the bone's length, and it counts as movement in the next frame.
    if (collider && collider->CheckHit(CurrTipPos, Radius_, pushed_out)) CurrTipPos = at_length(pushed_out);
  }
}

// The span views a member buffer that the next call refills.
std::span<const ParallelSpringBone::Shape> SpringBone::GetColliderShapes() {
  ColliderShapes_.clear();
  for (const Ref<SpringCollider>& collider : Colliders_) {
    if (collider) ColliderShapes_.push_back(collider->ConvertToShape());
  }
  return ColliderShapes_;
}

}  // namespace game
