/*
 * Runs a repeating timer that pushes a body and plays a sound on it. Each update adds the frame's
 * time; once the drawn interval is exceeded, a new one is drawn before the jolt is given.
 */
#include "game/stage/utilities/hanging_ceiling_controller.h"

#include "game/frame/sound/global_group_id.h"

namespace game {

void HangingCeilingController::Describe(engine::Fields<HangingCeilingController>& fields) {
  fields.Add("_TargetRigidbody", &HangingCeilingController::TargetRigidbody_);
  fields.Add("_IntervalMin", &HangingCeilingController::IntervalMin_).Note("seconds");
  fields.Add("_IntervalMax", &HangingCeilingController::IntervalMax_);
  fields.Add("_Force", &HangingCeilingController::Force_)
      .Note("the greatest acceleration along the body's x and y, for one physics step");
  fields.Add("_SoundId", &HangingCeilingController::SoundId_);
  fields.Add("_SoundVolume", &HangingCeilingController::SoundVolume_);
}

void HangingCeilingController::BeginInterval() {
  ElapsedTime_ = 0;
  IntervalTime_ = engine::Random::Range(IntervalMin_, IntervalMax_);
}

void HangingCeilingController::OnUpdate() {
  ElapsedTime_ += Time::Delta();
  if (ElapsedTime_ <= IntervalTime_) return;
  // Starting over before the check makes a missing body warn once an interval, not in each frame.
  BeginInterval();
  if (!TargetRigidbody_) return Log::Warning("HangingCeilingController={0}: it has no body", Name());

  // One draw serves both axes, so the jolt runs along a diagonal: -3 gives {-3, -3, 0}.
  const float push = engine::Random::Range(-Force_, Force_);
  TargetRigidbody_->AddRelativeForce({push, push, 0}, engine::ForceMode::Acceleration);
  PlaySE_.Play(GlobalGroupId::Resolve(SoundId_), &TargetRigidbody_->Owner(), SoundVolume_);
}

}  // namespace game
