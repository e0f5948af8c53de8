/*
 * Drives a helper bone from the rotation that a target bone has made since the start. OnStart
 * stores both rest rotations, and each late update measures the target against its own, picks one
 * share for each axis and applies the product to the helper's. Without a target bone the helper is
 * left alone.
 */
#include "game/body/rig/sub_bone.h"

namespace game {

using enum SubBone::RotationAxis;

void SubBone::RotationParams::Describe(engine::Fields<RotationParams>& fields) {
  fields.Add("TargetAxis", &RotationParams::TargetAxis);
  fields.Add("Weight", &RotationParams::Weight);
}

void SubBone::Describe(engine::Fields<SubBone>& fields) {
  fields.Add("TargetBone", &SubBone::TargetBone_);
  fields.Add("RotateX", &SubBone::RotateX_);
  fields.Add("RotateY", &SubBone::RotateY_);
  fields.Add("RotateZ", &SubBone::RotateZ_);
}

Quaternion SubBone::GetAxisRotate(RotationAxis apply_axis, float rotate_axis, float quaternion_w) {
  const auto on = [&](RotationAxis axis) { return axis == apply_axis ? rotate_axis : 0; };
  return {quaternion_w, on(X), on(Y), on(Z)};
}

// Moves one component of the difference onto another axis: with TargetAxis Y applied to X, the
// turn is {w, y, 0, 0}. A weight of -0.5 goes half way from no rotation to the inverse turn; None
// adds nothing.
Quaternion SubBone::CalcRotation(RotationAxis apply_axis, const RotationParams& params,
                                 Quaternion rotation_diff) {
  const RotationAxis from = params.TargetAxis;
  if (from != X && from != Y && from != Z) return {};
  const float amount = from == X ? rotation_diff.x : from == Y ? rotation_diff.y : rotation_diff.z;
  const Quaternion turn = GetAxisRotate(apply_axis, amount, rotation_diff.w);
  return engine::Lerp(Quaternion(), params.Weight > 0 ? turn : engine::Inverse(turn),
                      std::abs(params.Weight));
}

void SubBone::OnStart() {
  if (!TargetBone_) return Log::Warning("{0}にTargetBoneが設定されていません", Name());
  InitialTargetBoneLocalRotation_ = TargetBone_->LocalRotation();
  InitialSelfLocalRotation_ = Owner().LocalRotation();
}

void SubBone::OnLateUpdate() {
  if (!TargetBone_) return;
  const Quaternion diff =
      CoordinateConversion(engine::Inverse(InitialTargetBoneLocalRotation_) * TargetBone_->LocalRotation());
  const Quaternion turn =
      CalcRotation(X, RotateX_, diff) * CalcRotation(Y, RotateY_, diff) * CalcRotation(Z, RotateZ_, diff);
  // Built from the stored rest rotation, not the current one, so turns don't pile up from frame to
  // frame.
  Owner().SetLocalRotation(InitialSelfLocalRotation_ * CoordinateConversion(turn));
}

}  // namespace game
