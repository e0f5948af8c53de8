/*
 * Overwrites an object's local position and rotation, or mends them axis by axis. Patch reads the
 * current values, Patched decides what to write, and an empty result means the transform is not
 * touched. Rotation goes through the same test as position, as Euler angles, which is why AnglesOf
 * has to carry a broken quaternion over into values that fail it.
 */
#include "game/stage/utilities/patch_transform_values.h"

#include <cmath>

namespace game {
namespace {

/// A broken rotation would otherwise read back as harmless angles.
Vector3 AnglesOf(Quaternion rotation) {
  // The sum of squares is not finite as soon as one component is NaN or infinite, and the infinite
  // angles then make Patched replace all three axes.
  return std::isfinite(glm::dot(rotation, rotation)) ? engine::ToEuler(rotation) : Vector3{engine::Infinity};
}

}  // namespace

void PatchTransformValues::Describe(engine::Fields<PatchTransformValues>& fields) {
  fields.Add("_UpdateTiming", &PatchTransformValues::UpdateTiming_);
  fields.Add("_IsFixOnInvalidValuesOnly", &PatchTransformValues::IsFixOnInvalidValuesOnly_);
  fields.Add("_IsFixPosition", &PatchTransformValues::IsFixPosition_);
  fields.Add("_LocalPosition", &PatchTransformValues::LocalPosition_);
  fields.Add("_LargePosValueThreshold", &PatchTransformValues::LargePosValueThreshold_);
  fields.Add("_IsFixRotation", &PatchTransformValues::IsFixRotation_);
  fields.Add("_LocalRotation", &PatchTransformValues::LocalRotation_);
  fields.Add("_LargeRotValueThreshold", &PatchTransformValues::LargeRotValueThreshold_);
}

void PatchTransformValues::Patch() {
  if (IsFixPosition_) {
    const auto position = Patched(Owner().LocalPosition(), LocalPosition_, LargePosValueThreshold_,
                                  "{0} [{1}] 座標値がおかしいので修正 {2} => {3}");
    if (position) Owner().SetLocalPosition(*position);
  }
  if (IsFixRotation_) {
    const auto angles = Patched(AnglesOf(Owner().LocalRotation()), LocalRotation_, LargeRotValueThreshold_,
                                "{0} [{1}] 回転値がおかしいので修正 {2} => {3}");
    if (angles) Owner().SetLocalEulerAngles(*angles);
  }
}

std::optional<Vector3> PatchTransformValues::Patched(Vector3 value, Vector3 fix, float threshold,
                                                     std::string_view warning) const {
  if (!IsFixOnInvalidValuesOnly_) return fix;
  // With the threshold at 1e9 and a fix of (0, 0, 0), (2e9, 5, NaN) becomes (0, 5, 0).
  Vector3 repaired = value;
  bool was_invalid = false;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(value[axis]) < threshold) continue;  // false for NaN and infinity too
    repaired[axis] = fix[axis];
    was_invalid = true;
  }
  if (!was_invalid) return std::nullopt;
  Log::Warning(warning, Time::FrameCount(), Name(), value, repaired);
  return repaired;
}

}  // namespace game
