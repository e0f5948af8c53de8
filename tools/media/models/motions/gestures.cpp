/*
 * Builds the clips in which she handles props or makes a gesture. Where a prop is involved, the
 * hands are placed from the sizes in measures.h, so a change there moves the animation too. Most
 * clips are keys that leave the default pose and come back to it; PickUp instead ends with the box
 * in her hands, where Carry holds it and PutDown begins. The push and the carry are not keyed: one
 * is computed from the walk, the other is a single still pose.
 */
#include "media/models/measures.h"
#include "media/models/motions/motions.h"

namespace media {
namespace {

constexpr HandShape Open{0.08f, 0.05f, 0}, Fist{0.85f, 0.85f, 0.8f}, Pointing{0.95f, 0, 0.8f};

/// The right hand on the lever's knob, with the handle `angle` degrees towards her.
BodyPose AtLever(float angle, const HandShape& shape) {
  const Vector3 knob(0, Lever::PivotHeight + Lever::Length * Cos(angle),
                     Lever::Distance - Lever::Length * Sin(angle));
  BodyPose pose;
  // Maps the throw onto the lean: 32 degrees forwards at -30, where the knob is 0.6 away, 14.5
  // when upright, and 3 backwards at 30, where it is 0.3 away.
  pose.Lean(Lerp(32, -3, 0.5f + angle / (2 * Lever::Throw)), -14);
  pose.Arms[Right] = ArmPose::Gripping(knob - Vector3(0, 0.025f, 0), {-0.25f, 0.1f, 1}, {0, -1, 0.1f}, shape);
  return pose;
}

BodyKeys PullLever() {
  BodyKeys keys({});
  keys.Add(0.5f, AtLever(-Lever::Throw, Open)).Arms[Right].Wrist += Vector3(0.03f, 0.04f, -0.05f);
  keys.Add(0.8f, AtLever(-Lever::Throw, {0.6f, 0.6f, 0.6f}));
  keys.Add(0.9f);
  // The knob moves on an arc, 1.0 high when upright but only 0.96 at either end. This key lifts
  // the hand over the top, so that it stays on the knob.
  keys.Add(1.2f, AtLever(0, {0.6f, 0.6f, 0.6f}));
  keys.Add(1.5f, AtLever(Lever::Throw, {0.6f, 0.6f, 0.6f}));
  keys.Add(1.7f);
  keys.Add(1.9f, AtLever(Lever::Throw, Open)).Arms[Right].Wrist += Vector3(0.08f, 0.02f, -0.04f);
  keys.Add(2.4f, {});
  return keys;
}

BodyKeys Press() {
  BodyPose ready;
  ready.Lean(6, -10).Arms[Right] = {
      {0.1f, 0.98f, 0.25f}, {-0.1f, 0.2f, 1}, {0, -1, 0}, {0.6f, -1, -0.3f}, Pointing};
  BodyKeys keys({});
  keys.Add(0.5f, ready);
  keys.Add(0.8f).Lean(12, -14).Arms[Right].Wrist = {0.035f, 0.98f, 0.38f};
  keys.Add(1);
  keys.Add(1.25f, ready);
  keys.Add(1.8f, {});
  return keys;
}

/// Both hands `gap` away from the sides of a box whose bottom is at `base`.
BodyPose HoldingBox(const Vector3& base, float gap) {
  BodyPose pose;
  // From the middle of the box's bottom to the right hand's grip: half the height up and 0.045
  // inside the side, which gives (0.055, 0.1, 0). GripShift takes the same vector back, so with no
  // gap the grip bones of both hands meet at `base`, and a carried box can hang from either.
  const Vector3 hold(CarriedBox::Size / 2 - 0.045f, CarriedBox::Size / 2, 0);
  pose.Arms.fill(
      ArmPose::Gripping(base + hold + Vector3(gap, 0, 0), {0, -0.15f, 1}, {-1, 0, 0}, {0.12f, 0.1f, 0}));
  for (ArmPose& arm : pose.Arms) arm.GripShift = -hold;
  return pose;
}

// Shared by the last key of PickUp and by Carry, so that the box does not jump between them.
constexpr Vector3 CarriedAt{0, 0.8f, 0.25f};

/// Takes a box from a table at 0.9 s.
BodyKeys PickUp() {
  constexpr Vector3 OnTable{0, TableHeight, CarriedBox::Distance};
  BodyKeys keys({});
  keys.Add(0.55f, HoldingBox(OnTable + Vector3(0, 0.04f, -0.05f), 0.07f)).Lean(18).HeadTurn.x = 12;
  keys.Add(0.85f, HoldingBox(OnTable, 0)).Lean(24).HeadTurn.x = 10;
  keys.Add(0.95f);
  keys.Add(1.3f, HoldingBox(OnTable + Vector3(0, 0.07f, -0.06f), 0)).Lean(10);
  keys.Add(1.8f, HoldingBox(CarriedAt, 0));
  return keys;
}

BodyKeys Wave() {
  BodyPose raised{.Hips = {-0.015f, -0.004f, 0}, .ChestTurn = {0, 0, 6}, .HeadTurn = {0, 0, 6}};
  raised.Arms[Right] = {{0.27f, 1.27f, 0.12f}, {0, 1, 0}, {0, 0, 1}, {0.7f, -1, 0}, Open};
  BodyKeys keys({});
  keys.Add(0.25f).Arms[Right] = {
      {0.3f, 0.95f, 0.24f}, {0.4f, 0.2f, 1}, {-0.8f, -0.4f, 0.4f}, {0.4f, -1, -0.6f}, Open};
  for (int beat = 0; beat < 6; ++beat) {
    const float swing = beat % 2 == 0 ? 1.0f : -1.0f;
    ArmPose& arm = keys.Add(0.5f + 0.22f * static_cast<float>(beat), raised).Arms[Right];
    arm.Wrist.x += 0.045f * swing;
    // Tilts the fingers the same way as the wrist moves, between 0.5 outwards and 0.3 inwards, so
    // the hand swings from the elbow instead of sliding.
    arm.Fingers.x = 0.1f + 0.4f * swing;
  }
  // Samples the movement so far at 0.25 s, so the arm comes down through the pose by which it went
  // up.
  keys.Add(1.9f, keys(0.25f));
  keys.Add(2.3f, {});
  return keys;
}

/// A hop with both arms thrown up.
BodyKeys Cheer() {
  BodyPose crouched;
  crouched.Lean(12).Hips.y = -0.08f;
  crouched.Arms.fill({{0.16f, 0.9f, 0.23f}, {0, 0.7f, 1}, {-1, 0, 0}, {0.5f, -1, -0.4f}, Fist});
  BodyPose stretched{.ChestTurn = {-7, 0, 0}, .HeadTurn = {-8, 0, 0}};
  stretched.Arms.fill({{0.31f, 1.45f, 0.08f}, {0.4f, 1, 0}, {-0.4f, 0, 1}, {1, -0.6f, -0.1f}, Open});

  BodyKeys keys({});
  keys.Add(0.35f, crouched);
  BodyPose& airborne = keys.Add(0.65f, stretched);
  // The root does not leave the floor, so the hips, feet and hands are each lifted on their own.
  // Raising only the hips would be undone when ApplyTorso lowers them to reach the feet.
  airborne.Hips.y = 0.12f;
  airborne.Legs.fill({.Step = {0, 0.11f, -0.03f}, .Pitch = 30});
  for (ArmPose& arm : airborne.Arms) arm.Wrist.y += 0.14f;
  keys.Add(0.9f, stretched).Hips.y = -0.05f;
  keys.Add(1.2f, stretched);
  // Lean(0) clears the bend and the sunken hips of the crouch, which leaves only its arms: she is
  // already standing while the fists come down.
  keys.Add(1.6f, crouched).Lean(0);
  keys.Add(2, {});
  return keys;
}

BodyKeys Bow() {
  BodyPose folded;
  folded.Arms.fill({{0.075f, 0.78f, 0.17f}, {-0.7f, -1, 0.2f}, {0, -0.2f, -1}, {1, 0, -0.5f}, Open});
  BodyKeys keys({});
  keys.Add(0.45f, folded);
  // Replaces the 11.2 degrees by which Lean(32) would raise the head, so that it goes down with
  // the bow.
  keys.Add(1).Lean(32).HeadTurn.x = 10;
  keys.Add(1.4f);
  keys.Add(1.95f, folded);
  keys.Add(2.4f, {});
  return keys;
}

BodyKeys Ponder() {
  BodyPose pose{.ChestTurn = {2, 0, -2}, .HeadTurn = {-4, -10, -10}};
  pose.Arms[Right] = {
      {0.05f, 1.09f, 0.14f}, {-0.15f, 1, -0.2f}, {-0.6f, 0, -1}, {0.3f, -1, 0.2f}, {0.9f, 0.1f, 0.6f}};
  pose.Arms[Left] = {{0.0f, 0.9f, 0.14f}, {-1, 0.1f, 0}, {0, 0.4f, -1}, {1, -0.7f, 0}, {0.4f, 0.3f, 0.2f}};
  BodyKeys keys({});
  BodyPose& rising = keys.Add(0.35f, pose);
  rising.Arms[Right].Wrist = {0.15f, 0.92f, 0.22f};
  rising.Arms[Left].Wrist = {0.14f, 0.82f, 0.19f};
  keys.Add(0.7f, pose);
  keys.Add(2).HeadTurn = {-6, 8, -6};
  keys.Add(2.4f, keys(0.35f));
  keys.Add(2.8f, {});
  return keys;
}

/// Walking behind the wheelchair, which the game keeps ahead of her.
BodyPose PushingChair(float time) {
  BodyPose pose = Walking({.Forwards = 0.6f}, time);
  pose.HipsTurn.x += 5;
  // Cancels the yaw of the hips, so the shoulders stay square to the handles while the legs walk.
  pose.ChestTurn = {5, -pose.HipsTurn.y, pose.ChestTurn.z};
  pose.HeadTurn = {-8, 0, 0};
  pose.Arms.fill(ArmPose::Gripping(Wheelchair::Handle + Vector3(0, -0.035f, Wheelchair::PusherDistance),
                                   {0, -0.2f, 1}, {0, -1, 0}, Fist));
  return pose;
}

/// Keys only the arms, for a layer above the walk.
void AddCarry(ModelFile& file) {
  ClipTargets arms;
  for (const SideBones& side : Rig::Get().Of) {
    // The grip is both moved and turned, because ApplyArm shifts it to the bottom of the box and
    // keeps it upright.
    arms.Moved.push_back(side.Grip);
    arms.Turned.insert(arms.Turned.end(),
                       {side.Shoulder, side.UpperArm, side.LowerArm, side.Hand.Wrist, side.Grip});
  }
  file.AddClip("Carry", 1, arms, [](float, Posture& posture) { Apply(HoldingBox(CarriedAt, 0), posture); });
}

}  // namespace

void AddGestures(ModelFile& file) {
  const BodyKeys pick_up = PickUp();
  AddBodyClip(file, "PickUp", pick_up);
  // PickUp played backwards, from the carried box to rest. Its keys end at 1.8 s, so the moment at
  // the table, 0.9 s, falls at 0.9 s here as well. The max keeps a time past the end from asking
  // for a pose before the first key.
  AddBodyClip(file, "PutDown", pick_up.Duration(),
              [&](float time) { return pick_up(std::max(0.0f, pick_up.Duration() - time)); });
  AddCarry(file);
  AddBodyClip(file, "PullLever", PullLever());
  AddBodyClip(file, "Press", Press());
  AddBodyClip(file, "Wave", Wave());
  AddBodyClip(file, "Cheer", Cheer());
  AddBodyClip(file, "Bow", Bow());
  AddBodyClip(file, "Ponder", Ponder());
  AddBodyClip(file, "ChairPush", StrideTime, PushingChair);
}

}  // namespace media
