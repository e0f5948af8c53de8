#pragma once

#include "engine/animation/state_info.h"
#include "engine/core/math.h"

namespace engine {

enum class AvatarTarget { Root, Body, LeftFoot, RightFoot, LeftHand, RightHand };

/// An order to move a character so that one part of it arrives at a pose.
struct MatchRequest {
  Pose Target;  ///< World.
  AvatarTarget Part = AvatarTarget::Root;
  Vector3 PositionWeight{1, 1, 1};  ///< Along the world's axes, 0..1.
  float RotationWeight = 1;
  int32_t Layer = 0;
  /// Normalised times of the layer's current state, counted from the start of its present pass.
  float StartTime = 0, EndTime = 1;
};

/// Works off a match request: each step closes that share of the remaining gap which it has of the
/// remaining time, so the part arrives exactly however the animation moves it meanwhile.
class TargetMatch {
 public:
  /// `part` is where the body part is now.
  TargetMatch(const MatchRequest& request, const AnimatorStateInfo& state, const Pose& part);

  const MatchRequest& Request() const { return Request_; }
  bool IsOver() const { return IsOver_; }
  /// The next step closes the whole gap.
  void Complete() { IsHurried_ = true; }

  /// Returns the corrected `root`. `part` is the body part's world pose with the root at `root`.
  /// Leaving the state ends the match where it is.
  Pose Step(const AnimatorStateInfo& state, const Pose& root, const Pose& part);

 private:
  float TakeShare(const AnimatorStateInfo& state);

  MatchRequest Request_;
  Pose Goal_;  ///< The target, moved towards the starting pose by the weights.
  int32_t StateHash_;
  float LastTime_, StartTime_, EndTime_;
  bool IsHurried_ = false;
  bool IsOver_ = false;
};

}  // namespace engine
