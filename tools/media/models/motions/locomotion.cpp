// A foot is planted at a fixed place on the floor and only then expressed relative to the moving
// root, which is why it cannot skate.

#include "media/models/motions/motions.h"

namespace media {
namespace {

/// The yaw rate at which the controller's turn value is at its limit.
constexpr float FullTurnRate = 120;

/// Where the root is after `time`: on a straight line, or on a circle.
Frame RootAt(const Gait& gait, float time) {
  const Vector3 velocity(gait.Sideways, 0, gait.Forwards);
  if (gait.Turning == 0) return {velocity * time};
  const float angle = gait.Turning * time;
  const Vector3 inwards(velocity.z, 0, -velocity.x);
  return {(velocity * Sin(angle) + inwards * (1 - Cos(angle))) / (gait.Turning * engine::DegToRad),
          Euler(0, angle, 0)};
}

/// `phase` counts strides from the moment at which this foot passes under the body.
LegPose WalkingLeg(const Gait& gait, Side side, float phase, float effort) {
  const float on_ground = Lerp(0.58f, 0.3f, gait.Forwards - 1);
  const float since_landing = engine::Repeat(phase + on_ground / 2, 1);
  const float swing = Clamp01((since_landing - on_ground) / (1 - on_ground));
  const float carried = Ramp(0, 1, swing);
  const float planted_at = (on_ground / 2 - since_landing) * StrideTime;

  // Going sideways, the trailing foot keeps ahead of the other, so that it can cross in front.
  const Vector3 home = OnSide(side, {Rig::HalfStance, 0, 0});
  const Vector3 place = home + Vector3(0, 0, -SignOf(side) * 0.075f * gait.Sideways);
  const Vector3 position =
      Lerp(RootAt(gait, planted_at) * place, RootAt(gait, planted_at + StrideTime) * place, carried);

  const float stride = std::clamp(gait.Forwards, -0.5f, 1.0f);
  const float heel_off = Ramp(on_ground * 0.55f, on_ground + 0.05f, since_landing) * Ramp(0.85f, 0.2f, swing);
  const float heel_strike = Ramp(0.12f, 0, since_landing) + Ramp(0.55f, 1, swing);
  const float lift = effort * (0.045f + 0.02f * Square(gait.Forwards)) * Sin(180 * swing);
  return {.Step = position - home + Vector3(0, lift, 0),
          .Yaw = gait.Turning * (planted_at + carried * StrideTime) + 18 * gait.Sideways,
          .Pitch = stride * (38 * heel_off - 16 * heel_strike)};
}

/// Two steps, the right foot first, that end `move` away and turned by `turn`.
BodyPose TwoSteps(const Vector3& move, float turn, float progress) {
  const float body = Ramp(0, 1, progress);
  BodyPose pose{.Travel = move * body, .Heading = turn * body};
  const Frame root{pose.Travel, Euler(0, pose.Heading, 0)};
  for (const Side side : Sides) {
    const float begin = side == Right ? 0.04f : 0.5f, end = begin + 0.42f;
    const float done = Ramp(begin, end, progress), lift = Bump(begin, end, progress);
    const Vector3 home = OnSide(side, {Rig::HalfStance, 0, 0});
    pose.Legs[side] = {.Step = root.Inverse() * (Frame{move * done, Euler(0, turn * done, 0)} * home) - home +
                               Vector3(0, 0.04f * lift, 0),
                       .Yaw = turn * (done - body),
                       .Pitch = 10 * lift,
                       .Lock = 1 - Ramp(begin - 0.04f, begin, progress) * Ramp(end + 0.04f, end, progress)};
    pose.Hips.x -= SignOf(side) * 0.02f * lift;
    pose.Arms[side].Wrist += Vector3(0.025f, 0.02f, 0) * Bump(0, 1, progress);
  }
  pose.ChestTurn.y = 0.12f * turn * Bump(0, 0.9f, progress);
  pose.HeadTurn.y = 0.25f * turn * Bump(-0.05f, 0.8f, progress);
  return pose;
}

void AddWalks(ModelFile& file) {
  const std::pair<const char*, Vector2> velocities[] = {{"Stand", {0, 0}},
                                                        {"Stroll", {0, 0.3f}},
                                                        {"Walk", {0, 1}},
                                                        {"Run", {0, 2}},
                                                        {"EdgeBack", {0, -0.3f}},
                                                        {"WalkBack", {0, -1}},
                                                        {"EdgeLeft", {-0.3f, 0}},
                                                        {"EdgeRight", {0.3f, 0}},
                                                        {"StrafeLeft", {-1, 0}},
                                                        {"StrafeRight", {1, 0}},
                                                        {"AheadLeft", {-0.7f, 0.7f}},
                                                        {"AheadRight", {0.7f, 0.7f}},
                                                        {"BackLeft", {-0.7f, -0.7f}},
                                                        {"BackRight", {0.7f, -0.7f}}};
  const std::pair<const char*, float> turns[] = {{"", 0}, {"TurnL", -FullTurnRate}, {"TurnR", FullTurnRate}};
  for (const auto& [name, velocity] : velocities) {
    for (const auto& [suffix, rate] : turns) {
      const Gait gait{velocity.x, velocity.y, rate};
      AddBodyClip(file, std::string(name) + suffix, StrideTime,
                  [&](float time) { return Walking(gait, time); });
    }
  }
}

/// A state behaviour moves the character during a short step, so these clips stay on the spot.
void AddShortSteps(ModelFile& file) {
  constexpr float Duration = 0.9f, UsualDistance = 0.25f;
  const auto step = [](const Vector3& direction, float time) {
    BodyPose pose = TwoSteps(direction * UsualDistance, 0, time / Duration);
    pose.Travel = {};
    return pose;
  };
  const std::pair<std::string, Vector3> directions[] = {
      {"Ahead", {0, 0, 1}}, {"Back", {0, 0, -1}}, {"Left", {-1, 0, 0}}, {"Right", {1, 0, 0}}};
  for (const auto& [name, direction] : directions) {
    // Sideways, the nearer foot must go first.
    if (direction.x >= 0)
      AddBodyClip(file, "Step" + name + "R", Duration, [&](float time) { return step(direction, time); });
    if (direction.x <= 0) {
      AddBodyClip(file, "Step" + name + "L", Duration,
                  [&](float time) { return Mirrored(step(OnSide(Left, direction), time)); });
    }
  }
}

}  // namespace

BodyPose Walking(const Gait& gait, float time) {
  const float phase = time / StrideTime;
  const float speed = std::hypot(gait.Sideways, gait.Forwards);
  const float effort = speed > 0 || gait.Turning != 0 ? 1 : 0;
  const float stride = std::clamp(gait.Forwards, -1.0f, 1.3f), running = Clamp01(gait.Forwards - 1);
  const float weight_left = Cos(360 * phase), right_ahead = Sin(360 * phase);

  BodyPose pose{.Travel = RootAt(gait, time).Position, .Heading = gait.Turning * time};
  pose.Legs = {WalkingLeg(gait, Left, phase, effort), WalkingLeg(gait, Right, phase + 0.5f, effort)};
  pose.Hips += Vector3(-0.014f * effort * weight_left,
                       -0.002f * effort - Square(std::min(speed, 1.0f)) * 0.02f * Square(right_ahead) -
                           running * 0.04f * Cos(720 * phase),
                       0);
  pose.HipsTurn = {2 * gait.Forwards, 18 * gait.Sideways - 7 * stride * right_ahead,
                   -2 * effort * weight_left};
  pose.ChestTurn = {1.5f * gait.Forwards,
                    -11 * gait.Sideways + 11 * stride * right_ahead + 0.06f * gait.Turning,
                    2.5f * effort * weight_left};
  pose.HeadTurn = {-3 * gait.Forwards, -7 * gait.Sideways - 4 * stride * right_ahead + 0.08f * gait.Turning,
                   0};
  for (const Side side : Sides) {
    const float swing = -SignOf(side) * right_ahead * stride;
    ArmPose& arm = pose.Arms[side];
    arm.Wrist += Vector3(0.015f * effort - 0.06f * running,
                         0.03f * Square(swing) + 0.012f * swing - 0.015f * speed + 0.17f * running,
                         0.11f * swing + 0.01f * gait.Forwards + 0.06f * running);
    arm.Fingers.z += 0.5f * swing + 2 * running;
    arm.Shape.Fingers += 0.5f * running;
    arm.Shape.Index += 0.5f * running;
  }
  return pose;
}

void AddLocomotion(ModelFile& file) {
  AddWalks(file);
  AddShortSteps(file);

  // The turn is over before the clip is, so that none of it is lost in the fade to idle.
  const auto turn_right = [](float time) { return TwoSteps({}, 90, Clamp01(time - 0.15f)); };
  AddBodyClip(file, "FixedTurnR", 1.4f, turn_right);
  AddBodyClip(file, "FixedTurnL", 1.4f, [&](float time) { return Mirrored(turn_right(time)); });
}

}  // namespace media
