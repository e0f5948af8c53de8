#pragma once

#include <array>

#include "media/kit/skeleton.h"

namespace media {

enum Side { Left, Right };
inline constexpr std::array Sides{Left, Right};

/// The sign of x on that side.
inline float SignOf(Side side) { return side == Left ? -1.0f : 1.0f; }
/// A vector written for the right side, as it is on `side`.
inline Vector3 OnSide(Side side, const Vector3& vector) {
  return {vector.x * SignOf(side), vector.y, vector.z};
}

/// A hand's x axis runs along the fingers (against them on the left), and its palm faces -y.
struct HandBones {
  int Wrist, Thumb;
  std::array<int, 2> Index, Fingers;
};

struct SideBones {
  int Shoulder, UpperArm, LowerArm;
  HandBones Hand;
  int Grip;  ///< Where a carried thing sits.
  int UpperLeg, LowerLeg, Foot;
  int Eye, UpperLid, LowerLid, Brow, MouthCorner;
  std::array<int, 4> Pigtail;  ///< The last one only marks the tip.
};

/// The skeleton that Lirra and the phantom share.
struct Rig {
  static constexpr float UpperArmLength = 0.225f, LowerArmLength = 0.205f;
  static constexpr float UpperLegLength = 0.35f, LowerLegLength = 0.345f;
  static constexpr float AnkleHeight = 0.07f;
  static constexpr float HalfStance = 0.065f;
  static constexpr Vector3 GripInHand{0.085f, -0.06f, 0};

  static const Rig& Get();

  Skeleton Bones;
  int Root, Hips, Spine, Chest, Neck, Head;
  int Mouth, UpperLip, LowerLip;
  int FootLock;
  std::array<SideBones, 2> Of;
};

/// The rotation of an arm bone that runs along `direction` and bends about `hinge`.
Quaternion ArmRotation(Side side, const Vector3& direction, const Vector3& hinge);
/// The rotation of a leg bone, whose y axis runs up the leg.
Quaternion LegRotation(const Vector3& direction, const Vector3& hinge);
Quaternion HandRotation(Side side, const Vector3& fingers, const Vector3& palm);

}  // namespace media
