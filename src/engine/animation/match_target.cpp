/*
 * Steers a root so that one of its parts reaches a target within a window of a state's time. The
 * constructor fixes the goal once, from the part's pose at that moment. Each Step then closes a
 * share of the gap that is left, and TakeShare works out that share and notes when the match is
 * over.
 */
#include "engine/animation/match_target.h"

#include <algorithm>

namespace engine {

// The window is moved into the current pass: at time 2.3, a window from 0.4 to 0.6 becomes 2.4 to
// 2.6.
TargetMatch::TargetMatch(const MatchRequest& request, const AnimatorStateInfo& state, const Pose& part)
    : Request_(request),
      StateHash_(state.FullPathHash),
      LastTime_(state.NormalizedTime),
      StartTime_(std::floor(state.NormalizedTime) + request.StartTime),
      EndTime_(std::floor(state.NormalizedTime) + request.EndTime) {
  for (int axis = 0; axis < 3; ++axis) {
    Goal_.Position[axis] =
        Lerp(part.Position[axis], request.Target.Position[axis], request.PositionWeight[axis]);
  }
  Goal_.Rotation = Slerp(part.Rotation, request.Target.Rotation, request.RotationWeight);
}

Pose TargetMatch::Step(const AnimatorStateInfo& state, const Pose& root, const Pose& part) {
  const float share = TakeShare(state);
  const Quaternion gap = Request_.RotationWeight > 0 ? Goal_.Rotation * Inverse(part.Rotation) : Quaternion();
  const Quaternion turn = Slerp(Quaternion(), gap, share);
  // Turning the root carries the part round with it.
  const Vector3 turned_part = root.Position + turn * (part.Position - root.Position);
  Pose corrected{root.Position, Normalized(turn * root.Rotation)};
  for (int axis = 0; axis < 3; ++axis) {
    // Without weight the axis keeps the root's own movement; its goal is merely where the part
    // began.
    if (Request_.PositionWeight[axis] <= 0) continue;
    // Measured from the turned part, so the shift caused by the turn is not added on top.
    corrected.Position[axis] += Lerp(part.Position[axis], Goal_.Position[axis], share) - turned_part[axis];
  }
  return corrected;
}

float TargetMatch::TakeShare(const AnimatorStateInfo& state) {
  const float from = std::max(LastTime_, StartTime_), now = state.NormalizedTime;
  const bool has_left = state.FullPathHash != StateHash_ || now < LastTime_;
  LastTime_ = now;
  IsOver_ = IsHurried_ || has_left || now >= EndTime_;
  if (IsHurried_) return 1;
  // Closing the gap after leaving the state would make the root jump.
  if (has_left) return 0;
  // The share is of what remains: in a window from 0 to 1, going from 0.25 to 0.5 closes 0.25 /
  // 0.75, a third, which keeps the pace even.
  return IsOver_ ? 1 : now > from ? (now - from) / (EndTime_ - from) : 0;
}

}  // namespace engine
