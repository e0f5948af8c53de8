#include "engine/ik/solve/two_bone.h"

#include <algorithm>

namespace engine {
namespace {

/// The unit direction, square to `axis`, in which the middle joint stands out.
Vector3 BendDirection(const LimbJoints& limb, Vector3 axis, Vector3 hint) {
  const Vector3 upper = limb.Middle - limb.Root;
  const Vector3 bend = ProjectOnPlane(upper, axis);
  if (SqrLength(bend) > 1e-4f * SqrLength(upper)) return Normalized(bend);
  const Vector3 hinted = Normalized(ProjectOnPlane(hint, axis));
  return IsZero(hinted) ? LookRotation(axis) * Axis::Up : hinted;
}

}  // namespace

LimbTurns SolveTwoBone(const LimbJoints& limb, Vector3 goal, Vector3 bend_hint) {
  const Vector3 upper = limb.Middle - limb.Root, lower = limb.End - limb.Middle;
  const Vector3 axis = Normalized(limb.End - limb.Root);
  if (IsZero(upper) || IsZero(lower) || IsZero(axis)) return {};
  const float a = Length(upper), b = Length(lower);
  const float reach = Clamp(Distance(limb.Root, goal), std::abs(a - b) + 1e-4f, a + b);

  // First bend to the right length along the present axis, then swing that axis onto the goal.
  const float along = (a * a - b * b + reach * reach) / (2 * reach);
  const float aside = std::sqrt(std::max(a * a - along * along, 0.0f));
  const Vector3 bent_upper = axis * along + BendDirection(limb, axis, bend_hint) * aside;
  const Quaternion swing = FromToRotation(axis, goal - limb.Root);
  return {swing * FromToRotation(upper, bent_upper),
          swing * FromToRotation(lower, axis * reach - bent_upper)};
}

}  // namespace engine
