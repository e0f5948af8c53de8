/*
 * Turns a BodyPose, which says where the hands and feet are, into the frames of the rig's bones.
 * The torso is posed first and sinks until the legs can reach their feet; each limb is then bent
 * from the joint that this has placed. Arm data is mirrored by OnSide on its way to the left,
 * while leg data is already in the root's own axes.
 */
#include "media/models/motions/body_pose.h"

namespace media {
namespace {

constexpr float ToeOut = 5;  // degrees

/// The foot rolls over its ball or its heel, whichever stays on the ground.
Frame AnkleFrame(const LegPose& leg, Side side) {
  const Vector3 pivot(0, 0, leg.Pitch > 0 ? 0.11f : -0.04f);
  const Frame flat{OnSide(side, {Rig::HalfStance, 0, 0}) + leg.Step,
                   Euler(0, leg.Yaw + SignOf(side) * ToeOut, 0)};
  // Goes to the pivot, pitches there and comes back to the ankle. A Pitch of 30 over the ball
  // lifts the ankle from 0.07 to about 0.116 and carries it 0.05 forwards.
  return flat * Frame{pivot, Euler(leg.Pitch, 0, 0)} * Frame{Vector3(0, Rig::AnkleHeight, 0) - pivot};
}

void ApplyTorso(const BodyPose& pose, Posture& posture) {
  const Rig& rig = Rig::Get();
  posture.Local(rig.Hips).Position += pose.Hips;
  posture.Turn(rig.Hips, pose.HipsTurn);
  posture.Turn(rig.Spine, pose.ChestTurn / 2.0f);
  posture.Turn(rig.Chest, pose.ChestTurn / 2.0f);
  posture.Turn(rig.Neck, pose.HeadTurn * 0.4f);
  posture.Turn(rig.Head, pose.HeadTurn * 0.6f);

  constexpr float LongestReach = (Rig::UpperLegLength + Rig::LowerLegLength) * 0.997f;
  for (const Side side : Sides) {
    const Vector3 span =
        posture.World(rig.Of[side].UpperLeg).Position - AnkleFrame(pose.Legs[side], side).Position;
    // How high the hip joint may be above the ankle at this horizontal distance: about 0.625 when
    // the foot is 0.3 away. The hips sink by any excess, and the second leg is measured from hips
    // that the first may have lowered.
    const float highest = std::sqrt(Square(LongestReach) - Square(span.x) - Square(span.z));
    posture.Local(rig.Hips).Position.y -= std::max(0.0f, span.y - highest);
  }
}

void ApplyLeg(const LegPose& pose, Side side, Posture& posture) {
  const SideBones& bones = Rig::Get().Of[side];
  const Frame ankle = AnkleFrame(pose, side);
  const Limb leg = BendLimb(ankle.Position - posture.World(bones.UpperLeg).Position, Rig::UpperLegLength,
                            Rig::LowerLegLength, {Sin(pose.Yaw), 0, Cos(pose.Yaw)});
  posture.SetWorldRotation(bones.UpperLeg, LegRotation(leg.Upper, leg.Hinge));
  posture.SetWorldRotation(bones.LowerLeg, LegRotation(leg.Lower, leg.Hinge));
  posture.SetWorldRotation(bones.Foot, ankle.Rotation);
}

void ApplyArm(const ArmPose& pose, Side side, Posture& posture) {
  const SideBones& bones = Rig::Get().Of[side];
  const Vector3 wrist = OnSide(side, pose.Wrist);
  // Turned before the arm is bent, because this moves the joint from which the arm is measured.
  posture.Turn(bones.Shoulder,
               Vector3(0, -14 * Ramp(0.15f, 0.55f, wrist.z), 14 * Ramp(1, 1.45f, wrist.y)) * SignOf(side));

  const Limb arm = BendLimb(wrist - posture.World(bones.UpperArm).Position, Rig::UpperArmLength,
                            Rig::LowerArmLength, OnSide(side, pose.Elbow));
  posture.SetWorldRotation(bones.UpperArm, ArmRotation(side, arm.Upper, arm.Hinge));
  posture.SetWorldRotation(bones.LowerArm, ArmRotation(side, arm.Lower, arm.Hinge));
  posture.SetWorldRotation(bones.Hand.Wrist,
                           HandRotation(side, OnSide(side, pose.Fingers), OnSide(side, pose.Palm)));
  posture.SetWorldRotation(bones.Grip, {});  // what she carries stays upright
  // The grip is upright in the world, so its local rotation undoes the hand's and brings a shift
  // in the root's axes into those of the hand. The rotation must therefore be set first.
  posture.Local(bones.Grip).Position += posture.Local(bones.Grip).Rotation * OnSide(side, pose.GripShift);
  ShapeHand(posture, bones.Hand, side, pose.Shape);
}

/// The game multiplies the position by 100 and reads the angles in 0..360, where a hair below 0 would
/// mean "locked". So each channel runs from just above 0 to just above 1.
void ApplyFootLock(const BodyPose& pose, Posture& posture) {
  const float left = Lerp(0.002f, 1.05f, pose.Legs[Left].Lock),
              right = Lerp(0.002f, 1.05f, pose.Legs[Right].Lock);
  posture.Local(Rig::Get().FootLock) = {Vector3(-right, 0, left) / 100.0f, Euler(right, 0, left)};
}

}  // namespace

ArmPose ArmPose::Gripping(const Vector3& point, const Vector3& fingers, const Vector3& palm,
                          const HandShape& shape) {
  // Works back from `point` by the offset of the grip in the turned hand. Right serves for either
  // hand, since ApplyArm mirrors the result.
  return {point - HandRotation(Right, fingers, palm) * Rig::GripInHand,
          fingers,
          palm,
          {0.7f, -0.5f, -0.6f},
          shape};
}

BodyPose& BodyPose::Lean(float forwards, float twist) {
  // Assigns the hips and the three turns, so adjustments to them must come after the call.
  // Lean(30) bends the hips by 16.5 and the chest by 13.5 degrees, turns the head back by 10.5 and
  // moves the hips 0.027 backwards.
  Hips = {0, -0.004f - 0.0005f * std::abs(forwards), -0.0009f * forwards};
  HipsTurn = {forwards * 0.55f, twist * 0.45f, 0};
  ChestTurn = {forwards * 0.45f, twist * 0.55f, 0};
  HeadTurn = {forwards * -0.35f, twist * -0.5f, 0};
  return *this;
}

// The arms only change places, as both are written for the right side. Legs and turns are in the
// root's axes, so their sideways parts, yaw and roll change sign too, while pitch stays.
BodyPose Mirrored(BodyPose pose) {
  std::swap(pose.Arms[Left], pose.Arms[Right]);
  std::swap(pose.Legs[Left], pose.Legs[Right]);
  for (Vector3* turn : {&pose.HipsTurn, &pose.ChestTurn, &pose.HeadTurn}) *turn *= Vector3(1, -1, -1);
  for (float* number : {&pose.Travel.x, &pose.Heading, &pose.Hips.x}) *number = -*number;
  for (LegPose& leg : pose.Legs) {
    leg.Step.x = -leg.Step.x;
    leg.Yaw = -leg.Yaw;
  }
  return pose;
}

void Apply(const BodyPose& pose, Posture& posture) {
  ApplyTorso(pose, posture);
  for (const Side side : Sides) {
    ApplyLeg(pose.Legs[side], side, posture);
    ApplyArm(pose.Arms[side], side, posture);
  }
  ApplyFootLock(pose, posture);
  // The root is placed last: the limbs were solved from world positions against targets relative
  // to the root, which agree only while Travel and Heading are not yet applied.
  posture.Local(Rig::Get().Root) = {pose.Travel, Euler(0, pose.Heading, 0)};
}

}  // namespace media
