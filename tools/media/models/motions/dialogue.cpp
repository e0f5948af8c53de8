/*
 * Builds the clips for a conversation: a question that begins, then loops, and three answers.
 * BeginAsking ends in the pose that Asking gives, and the loop breathes on that same pose, so the
 * two join without a jump. The left-handed versions are mirrored from the right-handed ones. The
 * answers start in their own gesture, not at rest, and end in the default pose.
 */
#include "media/models/motions/motions.h"

namespace media {
namespace {

constexpr ArmPose HandOnHeart{
    {0.075f, 0.985f, 0.135f}, {-0.7f, 0.8f, -0.1f}, {0, 0, -1}, {0.7f, -1, -0.1f}, {0.6f, 0.5f, 0.4f}};

/// She points with her right hand and tilts her head in question. The aim solver does the aiming.
BodyPose Asking() {
  BodyPose pose{
      .Hips = {-0.018f, -0.004f, 0}, .HipsTurn = {0, 4, -2}, .ChestTurn = {3, 4, 5}, .HeadTurn = {0, -8, 8}};
  pose.Arms[Right] = {
      {0.36f, 1.02f, 0.27f}, {0.6f, 0.05f, 0.8f}, {-0.3f, -1, 0.2f}, {0.3f, -1, -0.4f}, {0.95f, 0, 0.8f}};
  pose.Arms[Left] = HandOnHeart;
  return pose;
}

BodyKeys BeginAsking() {
  BodyKeys keys({});
  BodyPose& halfway = keys.Add(0.35f, Asking());
  halfway.Arms[Right].Wrist = {0.27f, 0.93f, 0.22f};
  // Farther forward than either end of the movement (0.2 against 0.04 at rest and 0.135 at the
  // heart), so the hand swings round in front of the body.
  halfway.Arms[Left].Wrist = {0.15f, 0.88f, 0.2f};
  halfway.HeadTurn = {2, 6, 2};
  keys.Add(0.8f, Asking());
  return keys;
}

/// Two eager nods, with both fists up.
BodyKeys Agree() {
  BodyPose keen;
  keen.Arms.fill(
      {{0.125f, 0.99f, 0.18f}, {-0.2f, 1, 0.4f}, {-0.7f, 0, -0.7f}, {0.4f, -1, -0.2f}, {0.95f, 0.95f, 0.9f}});
  BodyKeys keys(keen);
  for (const float time : {0.3f, 0.75f}) {
    keys.Add(time, keen).HeadTurn.x = -6;
    // Lean comes first because it sets the head and hips itself: Lean(7) would tip the head back
    // by 2.45 degrees, where the nod needs it 17 forwards.
    BodyPose& nod = keys.Add(time + 0.22f, keen).Lean(7);
    nod.HeadTurn.x = 17;
    nod.Hips.y = -0.022f;
    for (ArmPose& arm : nod.Arms) arm.Wrist.y -= 0.045f;
  }
  keys.Add(1.2f, keen);
  keys.Add(1.7f, {});
  return keys;
}

/// She droops a little and shakes her head.
BodyKeys Decline() {
  BodyPose meek;
  meek.Lean(5).Arms[Left] = HandOnHeart;
  BodyKeys keys(meek);
  // The swings to either side shrink from 18 degrees to 12 and then 3, so the shake dies away
  // before she returns to rest.
  keys.Add(0.3f).HeadTurn = {8, -18, 0};
  keys.Add(0.58f).HeadTurn = {10, 18, 0};
  keys.Add(0.86f).HeadTurn = {10, -12, 0};
  keys.Add(1.15f).HeadTurn = {7, 3, 0};
  keys.Add(1.7f, {});
  return keys;
}

BodyKeys Shrug() {
  BodyPose open{.HeadTurn = {0, 0, -5}};
  open.Arms.fill({{0.27f, 0.88f, 0.16f}, {0.8f, 0, 0.7f}, {0, 1, 0.1f}, {0, -1, -0.6f}, {0.1f, 0.05f, 0}});
  BodyKeys keys(open);
  BodyPose& raised = keys.Add(0.55f);
  raised.HeadTurn = {-3, 0, -14};
  for (ArmPose& arm : raised.Arms) arm.Wrist += Vector3(0.03f, 0.08f, 0);
  keys.Add(0.9f);
  keys.Add(1.7f, {});
  return keys;
}

}  // namespace

void AddDialogue(ModelFile& file) {
  const BodyKeys begin = BeginAsking();
  AddBodyClip(file, "DialogStartR", begin);
  // Mirrors the finished movement at each sampled time, so a change to the keys or their timing
  // reaches both sides.
  AddBodyClip(file, "DialogStartL", begin.Duration(), [&](float time) { return Mirrored(begin(time)); });
  AddBreathingClip(file, "DialogLoopR", Asking());
  AddBreathingClip(file, "DialogLoopL", Mirrored(Asking()));
  AddBodyClip(file, "DialogYes", Agree());
  AddBodyClip(file, "DialogNo", Decline());
  AddBodyClip(file, "DialogCancel", Shrug());
}

}  // namespace media
