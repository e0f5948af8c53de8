// The pointer's frame: its state, its beams and its events. A listener may call anything on the pointer, so
// each event is sent only after the change that it reports has been made.
#include <utility>

#include "game/frame/sound/sound_agent.h"
#include "game/frame/util/physics_utils.h"
#include "game/frame/vr/vr_controller.h"
#include "game/player/pointer/player_pointer.h"
#include "game/player/pointer/player_pointer_effect.h"
#include "game/player/pointer/player_switch.h"
#include "game/player/pointer/pointer_event_trigger.h"

namespace game {
namespace {

/// Moves a rate towards 0 or 1, at a pace that would cover the whole way in `duration` seconds.
float Advance(float rate, float goal, float duration) {
  // A frame of 0.02 s against a duration of 0.5 s moves the rate by 0.04.
  return engine::MoveTowards(rate, goal, engine::Progress(Time::Delta(), duration));
}

}  // namespace

void PlayerPointer::OnLateUpdate() {
  const Ref<VRManager> manager = VRManager::Ready();
  const Ref<Object> head = manager ? manager->CameraTransform() : nullptr;
  // Without a head the whole frame is skipped, so the charge stands still and pending requests
  // stay set.
  if (!head) return;
  Owner().SetPositionAndRotation(head->Position(), head->Rotation());

  const Milestone milestone = StepState();
  StepUnavailableBeam();
  // Cleared whether or not the state made use of them, so a press during the cool time is not
  // saved up for the next shot.
  ReqStart_ = ReqAbort_ = false;
  ShowCharge(milestone);
  DrawBeams();

  if (CurrentState_ == State::Disable) return;
  const Ref<PointerEventTrigger> target = FindTarget();
  SendPointerEvents(target);
  // The state is read again because a listener of the pointer events may have disabled the
  // pointer.
  if (CurrentState_ != State::Disable) SendLookEvents(target);
}

PlayerPointer::Milestone PlayerPointer::StepState() {
  switch (CurrentState_) {
    case State::Ready:
      if (ReqStart_) StartShot();
      break;
    case State::Active:
      ChargeRate_ = Advance(ChargeRate_, 0, PointerActiveTime_);
      if (ChargeRate_ <= 0 || ReqAbort_) return EndShot();
      break;
    case State::CoolTime:
      // The scale stretches the recharge: a cool time of 1 s at scale 0.5 is over in half a
      // second.
      ChargeRate_ = Advance(ChargeRate_, 1, PointerCoolTime_ * CoolTimeScale_);
      if (ChargeRate_ < 1) break;
      FinishCharging();
      return Milestone::FullCharged;
    case State::Disable:
      ChargeRate_ = Advance(ChargeRate_, 0, PointerDisableTime_);
      // A further press while the failed beam is still fading does not restart it.
      if (ReqStart_ && !NGPress_) StartUnavailableFeedback();
      break;
  }
  return Milestone::None;
}

void PlayerPointer::StartShot() {
  Vibrate(PointerHapticsTime_, PointerNormalizedHapticsFrequency_);
  PointerRoot_->SetActive(true);
  CurrentState_ = State::Active;
  if (SoundAgent_) SoundAgent_->Play3D("PlayerPointerShoot");
}

// The shot's changes of beam and state come first, so that listeners below already find the
// pointer cooling down or disabled. An abort takes the same path as a drained charge.
PlayerPointer::Milestone PlayerPointer::EndShot() {
  // An aborted shot can end before its vibration has run out.
  if (const Ref<VRController> controller = VRController::Ready()) controller->StopHaptics();
  const bool disables = std::exchange(ReqDisable_, false);
  if (disables || PointerType_ == Type::Ingame) PointerRoot_->SetActive(false);
  CurrentState_ = disables ? State::Disable : State::CoolTime;
  if (disables) SetSwitchEnable(false, std::exchange(ShouldPlaySE_, false));

  // This target was set by SendPointerEvents in an earlier frame, as the ray of this frame is cast
  // after the state has been stepped. If the beam stays shown and still rests on the target, the
  // exit sent here is followed by a new enter later in the same frame.
  if (LastPointEventTrigger_) {
    LastPointEventTrigger_->OnInvoke();
    LeavePointedTarget();
  } else {
    MissEvent_();
  }
  return disables ? Milestone::None : Milestone::CoolTimeStarted;
}

void PlayerPointer::FinishCharging() {
  CurrentState_ = State::Ready;
  if (PointerType_ == Type::Outgame && IsEnable_) PointerRoot_->SetActive(true);
  Vibrate(PointerHapticsTimeOnCharged_, PointerNormalizedHapticsFrequencyOnCharged_);
}

void PlayerPointer::StepUnavailableBeam() {
  if (!NGPress_) return;
  DisableEffectRate_ = Advance(DisableEffectRate_, 0, PointerDisableEffectTime_);
  // The failed beam gives way as soon as the real one is shown. The line below also hides its root
  // in the frame in which it ends, since later frames return early.
  NGPress_ = DisableEffectRate_ > 0 && !IsBeamShown();
  NGPointerRoot_->SetActive(NGPress_);
}

void PlayerPointer::ShowCharge(Milestone milestone) {
  // The weight is subtracted from the charge below. Half way through a disable from full charge it
  // is 0.5 - 0.5 = 0, and at the end 0 - 1 = -1, so the backlight value of a disabled switch lies
  // below that of an empty one. It is advanced before the test for a switch, so it keeps pace
  // without one.
  BacklightWeight_ = Advance(BacklightWeight_, CurrentState_ == State::Disable ? 1 : 0, PointerDisableTime_);
  if (!Switch_) return;
  Switch_->SetMeter(ChargeRate_, milestone == Milestone::CoolTimeStarted, milestone == Milestone::FullCharged,
                    true);
  Switch_->SetBacklight(ChargeRate_ - BacklightWeight_);
}

void PlayerPointer::DrawBeams() {
  // A shot of 1 s with a blink of 0.25 s starts to fade at a charge of 0.25. During the cool time
  // the charge rises, so a beam that is still shown runs through the fade backwards.
  const float blink_start_rate = PointerActiveTime_ > 0 ? PointerBlinkTime_ / PointerActiveTime_ : 0;
  if (IsBeamShown()) {
    DefaultPointerEffect_->Display(blink_start_rate, ChargeRate_);
    if (PointerType_ == Type::Ingame && PointerLookAt_) PointerLookAt_->Owner().SetActive(true);
  } else if (NGPress_) {
    NGPointerEffect_->Display(blink_start_rate, DisableEffectRate_);
  }
}

Ref<PointerEventTrigger> PlayerPointer::FindTarget() const {
  engine::RaycastHit hit;
  // The reach is that of the drawn beam, but the layer mask is a separate one, so the line and
  // this ray can stop at different objects.
  const bool has_hit =
      PhysicsUtils::RaycastNonAlloc(PointerRoot_->Position(), PointerRoot_->Forward(), hit,
                                    DefaultPointerEffect_->MaxDistance(), EventHitLayerMask_);
  return has_hit ? hit.Collider->Owner().GetComponent<PointerEventTrigger>() : nullptr;
}

void PlayerPointer::LeavePointedTarget() {
  // The field is emptied before the exit is sent, so a listener that leads back here does not
  // cause a second exit.
  if (const auto left = std::exchange(LastPointEventTrigger_, nullptr)) left->OnPointerExit();
}

void PlayerPointer::SendPointerEvents(Ref<PointerEventTrigger> target) {
  if (LastPointEventTrigger_ != target) LeavePointedTarget();
  // These fields are read after the exit has been sent, as its listener may have changed them.
  // With a disable pending no new target is entered, so the rest of that shot cannot pick one up.
  if (!IsBeamShown() || ReqDisable_ || LastPointEventTrigger_ || !target) return;
  LastPointEventTrigger_ = target;
  target->OnPointerEnter();
}

void PlayerPointer::SendLookEvents(Ref<PointerEventTrigger> target) {
  if (LastLookEventTrigger_ == target) return;
  // The new target is stored before either event goes out, and the old one hears its exit before
  // the new one hears its enter.
  if (const auto left = std::exchange(LastLookEventTrigger_, target)) left->OnLookExit();
  if (target) target->OnLookEnter();
}

}  // namespace game
