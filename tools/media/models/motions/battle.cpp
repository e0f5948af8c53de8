// None of these clips travels: in the battle, the timelines move the characters.

#include "media/models/motions/motions.h"

namespace media {
namespace {

constexpr HandShape Claw{0.4f, 0.3f, 0.3f}, Spread{0.05f, 0, 0};
constexpr float HoverTime = 4;

// Walks at half pace and clears Travel, so the legs keep stepping while the root stays put. The
// turns are added to the walk's own sway, but the arms are replaced whole; at 720 degrees a stride
// they bob twice, once for each step, and end the loop where it began.
BodyPose Guarded(float time) {
  BodyPose pose = Walking({.Forwards = 0.5f}, time);
  pose.Travel = {};
  pose.Hips.y -= 0.04f;
  pose.HipsTurn.x += 6;
  pose.ChestTurn.x += 6;
  pose.HeadTurn.x -= 10;
  pose.Arms.fill({{0.2f, 0.97f + 0.012f * Sin(720 * time / StrideTime), 0.26f},
                  {0, 0.7f, 0.7f},
                  {-0.3f, -0.6f, 0.7f},
                  {0.7f, -1, -0.3f},
                  Claw});
  return pose;
}

/// The right arm is raised for a long moment, then sweeps down at 1.3 s.
BodyKeys Strike() {
  BodyKeys keys(Guarded(0));
  BodyPose& raised = keys.Add(0.7f, {}).Lean(-10, 28);
  raised.Arms = {Guarded(0).Arms[Left],
                 {{0.3f, 1.42f, -0.06f}, {0.1f, 1, 0}, {-0.3f, 0, 1}, {1, -0.5f, 0}, Claw}};
  keys.Add(1.1f).Arms[Right].Wrist += Vector3(0, 0.03f, -0.04f);
  BodyPose& struck = keys.Add(1.35f).Lean(30, -30);
  struck.Arms = {ArmPose{}, {{0, 0.92f, 0.52f}, {-0.3f, -0.2f, 1}, {-0.3f, -1, 0}, {1, -0.5f, -0.3f}, Claw}};
  // Has to follow Lean, which assigns Hips outright: Lean(30) leaves (0, -0.019, -0.027), and this
  // makes it (0, -0.079, 0.033), low and forward into the blow.
  struck.Hips += Vector3(0, -0.06f, 0.06f);
  keys.Add(1.6f);
  keys.Add(2.2f, Guarded(0));
  return keys;
}

/// The phantom's idle: off the ground, with its head on one side.
BodyPose Hovering(float time) {
  // The root stays on the floor, so the hips, feet and wrists must each carry the height, which
  // runs from 0.06 to 0.12. The drift is a quarter of a cycle away from it, so the body does not
  // sway in step with its rise.
  const float height = 0.09f + 0.03f * Sin(360 * time / HoverTime), drift = Cos(360 * time / HoverTime);
  BodyPose pose{.Hips = {0, height, 0}, .ChestTurn = {8, 0, 2 * drift}, .HeadTurn = {2, 0, -10 - 3 * drift}};
  pose.Legs.fill({.Step = {0, height + 0.02f, -0.04f + 0.02f * drift}});
  pose.Arms.fill({{0.31f, 0.78f + height - 0.015f * drift, 0.14f},
                  {0.5f, -0.8f, 0.6f},
                  {-0.3f, -0.6f, -1},
                  {0.4f, 0, -1},
                  Claw});
  return pose;
}

/// The right hand held out at the height of a throat.
BodyPose Seizing() {
  BodyPose pose;
  pose.Lean(8, -22).Arms[Right] =
      ArmPose::Gripping({0, 1.16f, 0.55f}, {0, 0.3f, 1}, {-1, 0, 0.2f}, {0.55f, 0.5f, 0.4f});
  return pose;
}

/// Shrinking back behind both raised arms.
BodyPose Cowering() {
  BodyPose pose;
  pose.Lean(-8, 12).HeadTurn = {16, 18, 0};
  pose.Hips += Vector3(0, -0.06f, -0.04f);
  pose.Arms.fill({{0.09f, 1.14f, 0.13f}, {-0.4f, 1, 0}, {0, 0, 1}, {0.6f, -1, 0.3f}, Spread});
  return pose;
}

BodyKeys Stagger() {
  BodyKeys keys(Guarded(0));
  BodyPose& hit = keys.Add(0.25f, {}).Lean(-24);
  hit.Hips = {0, -0.04f, -0.08f};
  // Replaces the 8.4 degrees by which Lean(-24) bends the head forwards again, so that it is
  // thrown back with the body.
  hit.HeadTurn.x = -16;
  hit.Arms.fill({{0.36f, 1.12f, 0.02f}, {0.7f, 0.7f, 0.2f}, {0, 0, 1}, {0.3f, -1, -0.4f}, Spread});
  keys.Add(0.8f, Cowering());
  keys.Add(1.1f);
  keys.Add(1.6f, Guarded(0));
  return keys;
}

BodyKeys Dodge() {
  BodyKeys keys(Guarded(0));
  // Lean overwrites the hips and all the turns that Cowering set; only its raised arms remain.
  BodyPose& ducked = keys.Add(0.3f, Cowering()).Lean(28, 15);
  ducked.Hips = {-0.09f, -0.2f, -0.08f};
  ducked.ChestTurn.z = 16;
  // Wrists are measured from the root and do not follow the hips down, so they are lowered here. A
  // positive x moves both of them outwards.
  for (ArmPose& arm : ducked.Arms) arm.Wrist += Vector3(0.06f, -0.2f, 0.14f);
  keys.Add(0.7f);
  keys.Add(1.2f, Guarded(0));
  return keys;
}

}  // namespace

void AddBattle(ModelFile& file) {
  AddBodyClip(file, "BattleMove", StrideTime, Guarded);
  AddBodyClip(file, "Hover", HoverTime, Hovering);
  AddBodyClip(file, "Strike", Strike());
  AddBodyClip(file, "Stagger", Stagger());
  AddBodyClip(file, "Dodge", Dodge());
  AddBreathingClip(file, "Seize", Seizing());
  AddBreathingClip(file, "Cower", Cowering());
}

}  // namespace media
