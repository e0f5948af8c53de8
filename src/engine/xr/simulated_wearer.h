#pragma once

#include "engine/core/math.h"
#include "engine/xr/device_state.h"

namespace engine {

/// A seated person who wears a headset and holds two controllers, for the devices that have no real one.
/// It produces poses only; whether a move counts as a gesture is for the game to judge.
class SimulatedWearer {
 public:
  /// The head's direction in degrees: positive yaw is to the right, positive pitch is down.
  float Yaw() const { return Yaw_; }
  float Pitch() const { return Pitch_; }
  void Face(float yaw, float pitch);
  /// Turns the head so that its forward ray passes through a point of the tracking space.
  void LookAt(Vector3 point);

  /// Dips the head by `degrees` and raises it again.
  void Nod(float degrees = 30, float seconds = 0.6f);
  /// Swings the head `degrees` to either side, `swings` times. The default is narrow, so that it stays
  /// near whoever is addressed.
  void ShakeHead(float degrees = 15, int swings = 2, float seconds = 0.8f);
  /// Swings the chosen hands up and down.
  void ShakeHands(bool left = true, bool right = true);

  /// Moves the head away from its place in the seat by `offset` metres, at a person's pace.
  void Lean(Vector3 offset = {0, 0, 0.7f});
  void SitBack() { Lean({0, 0, 0}); }
  bool IsLeaning() const;
  /// Makes the present posture the seated, forward-facing one.
  void Recenter();

  /// Where a hand rests between moves.
  Pose& LeftHand() { return LeftHand_; }
  Pose& RightHand() { return RightHand_; }

  /// Whether a nod, shake or lean is still under way.
  bool IsMoving() const;
  /// Advances the moves and writes the three poses.
  void Step(float seconds, DeviceState& state);

 private:
  /// A sine wave that plays once.
  struct Swing {
    float Amplitude = 0;
    float Cycles = 0;
    float Duration = 0;
    float Time = 0;

    bool IsPlaying() const { return Time < Duration; }
    float Advance(float seconds);
  };

  Pose HeadPose(float yaw, float pitch) const;

  float Yaw_ = 0;
  float Pitch_ = 0;
  Vector3 Lean_;
  Vector3 LeanGoal_;
  Pose LeftHand_{{-0.25f, -0.48f, 0.3f}, {}};
  Pose RightHand_{{0.25f, -0.48f, 0.3f}, {}};
  Swing Nod_;
  Swing HeadShake_;
  Swing LeftHandShake_;
  Swing RightHandShake_;
};

}  // namespace engine
