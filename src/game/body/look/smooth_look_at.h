#pragma once

#include "game/body/look/parts_path.h"

namespace game {

/// Turns look requests into a weight and a look point each for the body, the head and the eyes. The parts
/// have their own delays and rates, so the eyes lead, the head follows and the body comes last.
class SmoothLookAt {
 public:
  using PartsFloat = game::PartsFloat;
  using PartsVector3 = game::PartsVector3;

  struct LookAtTarget {
    Ref<Object> Target;
    Vector3 Offset;
    float ContinueTime = 0;  ///< Seconds that the look is held once cleared; negative for a random time.
    float Rate = 0;          ///< For the sub target: the chance that a draw picks it.
  };

  /// A part with no more weight than this jumps to a new target.
  static constexpr float LookPointResetThreshold = 0.05f;
  /// Seconds between the draws that choose between the two targets, and before the first after a change.
  static constexpr float ChangeTargetCheckInterval = 0.1f;
  static constexpr float ChangeTargetCheckInactiveTime = 1;

  /// Also clears the sub target.
  void SetTarget(Ref<Object> target, Vector3 offset, float continue_time);
  /// A second target that the gaze wanders to now and then.
  void SetSubTarget(Ref<Object> target, Vector3 offset, float rate, float continue_time);
  void ResetTarget(bool keep_continue_time);

  /// One frame, after the animation.
  void Update();
  const PartsFloat& CurrentWeight() const { return CurrentWeight_; }
  const PartsVector3& LookPoint() const { return LookPoint_; }
  /// What is being looked at: the main target, the sub target or none.
  Ref<Object> Target() const { return Target_; }

  void SetLogger(const Logger& logger) { LookPointPath_.SetLogger(logger); }

  Ref<Object> Owner;  ///< The paths go round it.
  bool DebugLog = false;
  float LookAtSpeedScale = 1;  ///< Scales the fades, not the movement of the points.

  PartsFloat LookStartWeightSpeed, LookEndWeightSpeed;  ///< Shares of the remaining weight a second.
  PartsFloat LookPointSpeed;                            ///< Metres a second, outwards and upwards.
  PartsFloat LookPointAngularSpeed, LookPointAngularAccel;
  PartsFloat LookDelayTime;
  PartsFloat LookDirectionAngleMinThreshold{{30, 30, 30}}, LookDirectionAngleMaxThreshold{{120, 120, 120}};
  float LookContinueMinTime = 0, LookContinueMaxTime = 0;
  float RecalcLookAtPathDistanceThresholdSqr = 0.01f;

 private:
  void SetCurrentTarget(const LookAtTarget& record);
  void SetLookPointPath();
  /// Unlike the point that a resting part jumps to, this takes the offset in world space.
  Vector3 TargetPoint() const { return Target_->Position() + OffsetObject_; }
  void FollowTarget();
  void FadeOut();
  void DrawTarget();

  LookAtTarget MainTarget_, SubTarget_;
  Ref<Object> Target_;
  Vector3 OffsetObject_;
  Vector3 CurrentTargetPos_;  ///< What the paths were last planned for.
  PartsFloat CurrentWeight_;
  PartsVector3 LookPoint_;
  PartsPath LookPointPath_;
  PartsFloat LookDelayRestTime_;
  float LookContinueRestTime_ = 0;
  float ChangeTargetCheckTimer_ = 0;
};

}  // namespace game
