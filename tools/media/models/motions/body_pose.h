#pragma once

#include "media/models/character/hand.h"

// A pose says where the hands and feet are; the arms and legs are bent to fit. Points and directions
// are relative to the character's root, and angles are Euler degrees.

namespace media {

/// Written as for the right arm on both sides: x points away from the body.
struct ArmPose {
  Vector3 Wrist{0.22f, 0.688f, 0.04f};
  Vector3 Fingers{0.5f, -1, 0.15f};  ///< The way they point.
  Vector3 Palm{-1, -0.4f, -0.25f};   ///< The way it faces.
  Vector3 Elbow{0.3f, -0.1f, -1};    ///< The way it sticks out.
  HandShape Shape;
  Vector3 GripShift;  ///< Moves the grip bone from its place in the hand.

  /// An arm whose hand holds something at `point`.
  static ArmPose Gripping(const Vector3& point, const Vector3& fingers, const Vector3& palm,
                          const HandShape& shape);
};

struct LegPose {
  Vector3 Step;  ///< How far the foot is from where it stands at rest.
  float Yaw = 0;
  float Pitch = 0;  ///< Positive lifts the heel, negative the toes.
  float Lock = 0;   ///< 1 asks the foot lock to hold this foot.
};

struct BodyPose {
  Vector3 Travel;  ///< Of the root, since the clip began.
  float Heading = 0;
  Vector3 Hips{0, -0.004f, 0};  ///< From the rest position. They sink further if a leg needs it.
  Vector3 HipsTurn;
  Vector3 ChestTurn;  ///< Against the hips.
  Vector3 HeadTurn;   ///< Against the chest.
  std::array<ArmPose, 2> Arms;
  std::array<LegPose, 2> Legs;

  /// Bends forwards and twists, keeping the balance and the gaze.
  BodyPose& Lean(float forwards, float twist = 0);
};

/// The same pose with left and right exchanged.
BodyPose Mirrored(BodyPose pose);

void Apply(const BodyPose& pose, Posture& posture);

}  // namespace media
