// The posing of the spine, the arms and the hands. Each frame starts from the pose that the animation has
// written.
#include <utility>

#include "game/frame/util/math_utils.h"
#include "game/player/body/player_ik.h"

namespace game {
namespace {

using engine::Clamp;

// The count has to exceed this, so the sixteenth unchanged frame in a row is the first to be
// reported.
constexpr int32_t BoneBugCountLimitFrame = 15;

Vector3 TipPosition(const PlayerIK::Segment& segment) {
  return segment.TipBone ? segment.TipBone->Position() : Vector3();
}

}  // namespace

// The animation should have replaced what the last solve wrote, so finding that very rotation
// again means it did not. One match may be chance, hence the count, which any change sets back to
// 0. It must be called once a frame, before the hand is turned.
bool PlayerIK::BoneCheckData::IsStalled(Quaternion rotation) {
  const bool is_unchanged =
      LastTipBoneRotation && engine::Approximately(engine::Angle(rotation, *LastTipBoneRotation), 0);
  InvalidFrameCount = is_unchanged ? InvalidFrameCount + 1 : 0;
  return InvalidFrameCount > BoneBugCountLimitFrame;
}

void PlayerIK::Segment::Solve(Vector3 target) const {
  if (!TipBone) return;
  // The test comes before the decrement, so the unsigned index ends cleanly at 0 and an empty list
  // is skipped.
  for (size_t i = Bones.size(); i-- > 0;) {
    const auto& [bone, weight] = Bones[i];
    if (!bone || weight <= 0) continue;
    const Vector3 joint = bone->Position();
    // The tip is read afresh for each bone, since the bones before it have already moved it.
    const Quaternion aimed =
        engine::FromToRotation(TipBone->Position() - joint, target - joint) * bone->Rotation();
    bone->SetRotation(engine::Lerp(bone->Rotation(), aimed, weight));
  }
}

void PlayerIK::SolveUpperBody() {
  const auto& [left, right, head, head_offset_z] = UpperBodyIK_;
  if (!head.TipBone) return;
  // Taken before the spine bends, which carries the arms along.
  const Vector3 left_hand = TipPosition(left);
  const Vector3 right_hand = TipPosition(right);

  const float rate = IsSyncHeadToCamera_ ? 1 : HeadToCameraSyncRate_;
  // Blended before the solve moves the tip. A rate of 1 puts the head at the camera, 0.5 halfway
  // from the animated pose.
  const Vector3 position = engine::Lerp(head.TipBone->Position(), head.Anchor->Position(), rate);
  const Quaternion rotation = engine::Lerp(head.TipBone->Rotation(), head.Anchor->Rotation(), rate);
  head.Solve(position + head.Anchor->Forward() * head_offset_z);
  // Set after the solve, because turning the spine turns the head too.
  head.TipBone->SetRotation(rotation);

  // The hands stay where they were while the spine bends.
  left.Solve(left_hand);
  right.Solve(right_hand);
}

void PlayerIK::SolveHand(HandIK& hand) {
  if (hand.TipBone && hand.HandBoneCheckData.IsStalled(hand.TipBone->LocalRotation())) {
    IsOccurredAnimatorBug_ = true;
    Log::Warning("<PlayerIK> Hand Animator bug occurred !!");
  }
  // The arm goes first: it carries the hand, whose direction is then set in world space.
  TurnArm(hand, TakeMovement(hand));
  if (!hand.TipBone) return;
  TurnHand(hand);
  // Stored last, so that the next frame compares against the finished pose.
  hand.HandBoneCheckData.LastTipBoneRotation = hand.TipBone->LocalRotation();
}

Vector3 PlayerIK::TakeMovement(HandIK& hand) const {
  Vector3 point = hand.Anchor->Position();
  if (hand.IsSingleAnchor) point += hand.Anchor->TransformDirection(hand.SubAnchorOffset);
  // The first call has no earlier point and yields zero.
  const Vector3 movement = point - std::exchange(hand.LastAnchorPosition, point).value_or(point);
  // In the body's axes, so x is sideways whichever way the player faces. The clamp tames tracking
  // jumps: with a limit of 0.05, a leap of 0.5 m counts as 0.05 m.
  return engine::ClampLength(Owner().InverseTransformDirection(movement), HandAnchorDeltaMoveLimit_);
}

void PlayerIK::TurnArm(HandIK& hand, Vector3 movement) const {
  if (hand.UpperArm) {
    hand.UpperArmRotationY = Clamp(hand.UpperArmRotationY + movement.z * UpperArmRotYScale_,
                                   UpperArmRotationYForwardLimit_, UpperArmRotationYBackLimit_);
    // The whole gathered angle is laid over the animated pose every frame; were the pose not
    // rewritten in between, the turns would pile up.
    hand.UpperArm->Rotate(engine::AngleAxis(hand.UpperArmRotationY, Axis::Up));
  }
  if (hand.LowerArm) {
    // The right hand moves inwards towards negative x, the left towards positive: -0.02 m on the
    // right counts as 0.02 inwards.
    const float inwards = hand.IsRight ? -movement.x : movement.x;
    const float scale = inwards > 0 ? LowerArmInsideRotZScale_ : LowerArmOutsideRotZScale_;
    hand.LowerArmRotationZ = Clamp(hand.LowerArmRotationZ + inwards * scale, LowerArmRotationZOutsideLimit_,
                                   LowerArmRotationZInsideLimit_);
    hand.LowerArmRotationY = LiftForearm(hand, movement.y);
    hand.LowerArm->Rotate(engine::Euler(0, hand.LowerArmRotationY, hand.LowerArmRotationZ));
  }
}

// Returns the new angle and leaves storing it to TurnArm. With the lift off it returns 0, which
// also drops any angle gathered before.
float PlayerIK::LiftForearm(const HandIK& hand, float rise) const {
  if (hand.IsSingleAnchor) {
    if (LowerArmRotYScale_SA_ <= 0) return 0;
    return Clamp(hand.LowerArmRotationY + rise * LowerArmRotYScale_SA_, -LowerArmRotationYLimit_SA_,
                 LowerArmRotationYLimit_SA_);
  }
  if (LowerArmUpRotYScale_TA_ <= 0 && LowerArmDownRotYScale_TA_ <= 0) return 0;
  // Up and down have scales of their own: 0.1 m up at 50 degrees per metre adds 5 degrees.
  const float scale = rise > 0 ? LowerArmUpRotYScale_TA_ : LowerArmDownRotYScale_TA_;
  return Clamp(hand.LowerArmRotationY + rise * scale, LowerArmRotationYDownLimit_TA_,
               LowerArmRotationYUpLimit_TA_);
}

void PlayerIK::TurnHand(const HandIK& hand) const {
  // The swing says where the controller points and the twist how it is rolled about that
  // direction, so each can have its own limit.
  const auto [swing, twist] = MathUtils::DecomposeSwingTwist(hand.Anchor->LocalRotation(), Axis::Forward);
  const Object& frame = CameraRigAnchor_ ? *CameraRigAnchor_ : Owner();

  const Vector3 current = hand.TipBone->TransformDirection(hand.TipBoneForward);
  Vector3 wanted = frame.TransformDirection(swing * Axis::Forward);
  const float angle = engine::Angle(current, wanted);
  // Beyond the limit the hand goes only part of the way: with a limit of 30 and an angle of 90, a
  // third of the line between the two directions, which comes to roughly 30 degrees.
  if (angle > HandSwingLimitRotation_)
    wanted = engine::Lerp(current, wanted, engine::Progress(HandSwingLimitRotation_, angle));
  hand.TipBone->SetRotation(engine::FromToRotation(current, wanted) * hand.TipBone->Rotation());

  float roll = engine::ToEuler(twist).z;
  if (HandTwistLimitRotation_ >= 0) {
    // Brought to the range around zero first: 350 becomes -10, which a limit of 20 lets pass
    // instead of cutting it to 20.
    roll = Clamp(roll >= 180 ? roll - 360 : roll, -HandTwistLimitRotation_, HandTwistLimitRotation_);
  }
  // The hand bones point along their right or left axis, so the roll goes about right, and the
  // left hand needs the opposite sign.
  hand.TipBone->Rotate(engine::AngleAxis(hand.IsRight ? roll : -roll, Axis::Right));
}

}  // namespace game
