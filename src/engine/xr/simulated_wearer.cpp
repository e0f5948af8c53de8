/*
 * Simulates a head and two hands from a facing, a lean and four one-shot swings. The gesture
 * methods only set goals or restart swings; `Step` advances them and writes the resulting poses.
 * Swings are added on top of the facing and the resting hands, so these stay unchanged when a
 * swing ends.
 */
#include "engine/xr/simulated_wearer.h"

#include <cmath>

namespace engine {
namespace {

constexpr Vector3 NeckToEyes{0, 0.08f, 0.09f};  // the head turns about the neck, not about the eyes
constexpr float LeanSpeed = 2;                  // metres a second
constexpr int LookRefinements = 6;

}  // namespace

float SimulatedWearer::Swing::Advance(float seconds) {
  Time += seconds;
  // A default swing has zero duration and stops here, before the division.
  if (!IsPlaying()) return 0;
  return Amplitude * std::sin(2 * Pi * Cycles * Time / Duration);
}

void SimulatedWearer::Face(float yaw, float pitch) {
  Yaw_ = yaw;
  Pitch_ = pitch;
}

void SimulatedWearer::LookAt(Vector3 point) {
  // Turning the head moves the eyes, which changes the direction a little.
  for (int i = 0; i < LookRefinements; ++i) {
    // Each pass aims from where the eyes ended up after the last one.
    const Vector3 sight = point - HeadPose(Yaw_, Pitch_).Position;
    // The height is negated because positive pitch is down: a point 1 m ahead of the eyes and 1 m
    // above them gives -45 degrees.
    Face(std::atan2(sight.x, sight.z) * RadToDeg, std::atan2(-sight.y, Length(Flat(sight))) * RadToDeg);
  }
}

void SimulatedWearer::Nod(float degrees, float seconds) {
  // Half a cycle goes down and back without rising above the start: the default reaches 30 degrees
  // at 0.3 s and 0 at 0.6 s.
  Nod_ = {.Amplitude = degrees, .Cycles = 0.5f, .Duration = seconds};
}

void SimulatedWearer::ShakeHead(float degrees, int swings, float seconds) {
  HeadShake_ = {.Amplitude = degrees, .Cycles = static_cast<float>(swings), .Duration = seconds};
}

void SimulatedWearer::ShakeHands(bool left, bool right) {
  constexpr Swing Shake{.Amplitude = 0.1f, .Cycles = 2.5f, .Duration = 1.25f};
  if (left) LeftHandShake_ = Shake;
  if (right) RightHandShake_ = Shake;
}

void SimulatedWearer::Lean(Vector3 offset) { LeanGoal_ = offset; }

bool SimulatedWearer::IsLeaning() const { return Length(LeanGoal_) > 0; }

void SimulatedWearer::Recenter() {
  Face(0, 0);
  // Setting the goal as well keeps the next step from leaning out again.
  Lean_ = LeanGoal_ = Vector3(0);
}

bool SimulatedWearer::IsMoving() const {
  return Nod_.IsPlaying() || HeadShake_.IsPlaying() || LeftHandShake_.IsPlaying() ||
         RightHandShake_.IsPlaying() || Lean_ != LeanGoal_;
}

void SimulatedWearer::Step(float seconds, DeviceState& state) {
  // At 2 m/s the default lean of 0.7 m takes 0.35 s.
  Lean_ = MoveTowards(Lean_, LeanGoal_, LeanSpeed * seconds);
  state.Head = HeadPose(Yaw_ + HeadShake_.Advance(seconds), Pitch_ + Nod_.Advance(seconds));
  state.LeftHand = LeftHand_;
  state.LeftHand.Position.y += LeftHandShake_.Advance(seconds);
  state.RightHand = RightHand_;
  state.RightHand.Position.y += RightHandShake_.Advance(seconds);
}

Pose SimulatedWearer::HeadPose(float yaw, float pitch) const {
  const Quaternion rotation = Euler(pitch, yaw, 0);
  // Subtracting the neck offset puts the eyes of an unturned, upright head at the origin.
  return {Lean_ + rotation * NeckToEyes - NeckToEyes, rotation};
}

}  // namespace engine
