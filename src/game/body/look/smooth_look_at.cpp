/*
 * Keeps a smoothed look point and weight for each part and shifts them between a main and a sub
 * target. SetCurrentTarget makes one record current, restarts the timers and has the swing
 * planned; Update then follows the target, or holds and later fades out once there is none. While
 * a sub target is set, DrawTarget switches between the two at random.
 */
#include "game/body/look/smooth_look_at.h"

namespace game {

void SmoothLookAt::SetTarget(Ref<Object> target, Vector3 offset, float continue_time) {
  MainTarget_ = {target, offset, continue_time, MainTarget_.Rate};
  SetCurrentTarget(MainTarget_);
  SetSubTarget(nullptr, {}, 0, 0);
}

void SmoothLookAt::SetSubTarget(Ref<Object> target, Vector3 offset, float rate, float continue_time) {
  // Without this step back to the main target, Target_ could match neither record after the
  // replacement, and DrawTarget would no longer switch.
  if (SubTarget_.Target && SubTarget_.Target == Target_) SetCurrentTarget(MainTarget_);
  SubTarget_ = {target, offset, continue_time, rate};
}

void SmoothLookAt::ResetTarget(bool keep_continue_time) {
  SetTarget(nullptr, {}, 0);
  // SetCurrentTarget leaves the rest time alone for a null target, so keeping it makes Update hold
  // the look before fading.
  if (!keep_continue_time) LookContinueRestTime_ = 0;
}

void SmoothLookAt::SetCurrentTarget(const LookAtTarget& record) {
  const auto is_resting = [](float weight) { return weight <= LookPointResetThreshold; };
  // Coming from no target, a part whose weight is near 0 can jump straight to the new point, as
  // the jump hardly shows.
  if (!Target_ && record.Target && CurrentWeight_.Any(is_resting)) {
    const Vector3 point = record.Target->TransformPoint(record.Offset);
    for (size_t part = 0; part < PartsFloat::Count; ++part) {
      if (is_resting(CurrentWeight_[part])) LookPoint_[part] = point;
    }
  }
  OffsetObject_ = record.Offset;
  Target_ = record.Target;
  LookDelayRestTime_ = LookDelayTime;
  if (Target_) {
    LookContinueRestTime_ = record.ContinueTime < 0
                                ? engine::Random::Range(LookContinueMinTime, LookContinueMaxTime)
                                : record.ContinueTime;
  }
  ChangeTargetCheckTimer_ = ChangeTargetCheckInactiveTime;
  SetLookPointPath();
}

void SmoothLookAt::SetLookPointPath() {
  LookPointPath_.Clear();
  if (!Target_ || !Owner) return;
  LookPointPath_.LookDirectionAngleMinThreshold = LookDirectionAngleMinThreshold;
  LookPointPath_.LookDirectionAngleMaxThreshold = LookDirectionAngleMaxThreshold;
  CurrentTargetPos_ = TargetPoint();
  LookPointPath_.CreatePath(*Owner, LookPoint_, CurrentTargetPos_, LookPointAngularSpeed,
                            LookPointAngularAccel, LookPointSpeed);
}

void SmoothLookAt::Update() {
  LookPointPath_.SetDebugLog(DebugLog);
  for (size_t part = 0; part < PartsFloat::Count; ++part) {
    if (LookDelayRestTime_[part] > 0) LookDelayRestTime_[part] -= Time::Delta();
  }
  if (Target_) {
    FollowTarget();
  } else if (LookContinueRestTime_ > 0) {
    LookContinueRestTime_ -= Time::Delta();
  } else {
    FadeOut();
  }
  if (SubTarget_.Target) DrawTarget();
}

void SmoothLookAt::FollowTarget() {
  const Vector3 point = TargetPoint();
  // CurrentTargetPos_ changes only at planning, so small movements of the target add up until they
  // pass the threshold.
  if (engine::SqrLength(point - CurrentTargetPos_) > RecalcLookAtPathDistanceThresholdSqr) SetLookPointPath();
  for (size_t part = 0; part < PartsFloat::Count; ++part) {
    if (LookDelayRestTime_[part] > 0) continue;
    float& weight = CurrentWeight_[part];
    // Closes a share of the gap to 1 each frame: 0.5 at speed 2, scale 1 and 0.1 seconds becomes
    // 0.6. The clamp catches long frames.
    weight = engine::Clamp01(weight +
                             (1 - weight) * LookStartWeightSpeed[part] * LookAtSpeedScale * Time::Delta());
    LookPointPath_[part].Update(LookPoint_[part], LookPointSpeed[part], point);
  }
}

void SmoothLookAt::FadeOut() {
  for (size_t part = 0; part < PartsFloat::Count; ++part) {
    if (LookDelayRestTime_[part] > 0) continue;
    float& weight = CurrentWeight_[part];
    // The weight shrinks by a share of itself and may never quite reach 0, so SetCurrentTarget
    // tests it against a threshold.
    weight = engine::Clamp01(weight - weight * LookEndWeightSpeed[part] * LookAtSpeedScale * Time::Delta());
  }
}

void SmoothLookAt::DrawTarget() {
  if (ChangeTargetCheckTimer_ > 0) {
    ChangeTargetCheckTimer_ -= Time::Delta();
    return;
  }
  ChangeTargetCheckTimer_ = ChangeTargetCheckInterval;
  const bool is_on_main = Target_ == MainTarget_.Target;
  if (!is_on_main && Target_ != SubTarget_.Target) return;
  const bool picks_sub = engine::Random::Value() <= SubTarget_.Rate;
  // Equal values mean a switch: on the main target with the sub drawn, or on the sub with the main
  // drawn. A Rate of 0.3 leaves the main target in about 30% of checks and the sub in about 70%.
  if (picks_sub != is_on_main) return;
  // Matters when the main target is null: the fade then starts without first holding the sub
  // target's remaining time.
  LookContinueRestTime_ = 0;
  SetCurrentTarget(picks_sub ? SubTarget_ : MainTarget_);
}

}  // namespace game
