// What others ask of the pointer. Its frame is in player_pointer_frame.cpp.
#include "game/player/pointer/player_pointer.h"

#include <utility>

#include "engine/render/line_renderer.h"
#include "game/frame/sound/global_group_id.h"
#include "game/frame/sound/sound_agent.h"
#include "game/frame/vr/vr_controller.h"
#include "game/player/player_sound.h"
#include "game/player/pointer/player_pointer_effect.h"
#include "game/player/pointer/player_switch.h"
#include "game/player/pointer/pointer_event_trigger.h"

namespace game {
namespace {

constexpr float HapticsAmplitude = 0.15f;
// These scale the normal pulse down for a press on a disabled pointer: an eighth of its time at a
// quarter of its frequency.
constexpr float HapticsTimeScaleOnDisableTime = 0.125f;
constexpr float HapticsFrequencyScaleOnDisableTime = 0.25f;
constexpr float NGShootVolume = 1.25f;

}  // namespace

void PlayerPointer::Describe(engine::Fields<PlayerPointer>& fields) {
  fields.Add("_PointerType", &PlayerPointer::PointerType_);
  fields.Add("_PointerRoot", &PlayerPointer::PointerRoot_).Required();
  fields.Add("_NGPointerRoot", &PlayerPointer::NGPointerRoot_).Required();
  fields.Add("_EnablePointerHaptics", &PlayerPointer::EnablePointerHaptics_);
  fields.Add("_PointerHapticsTime", &PlayerPointer::PointerHapticsTime_);
  fields.Add("_PointerNormalizedHapticsFrequency", &PlayerPointer::PointerNormalizedHapticsFrequency_);
  fields.Add("_PointerHapticsTimeOnCharged", &PlayerPointer::PointerHapticsTimeOnCharged_);
  fields.Add("_PointerNormalizedHapticsFrequencyOnCharged",
             &PlayerPointer::PointerNormalizedHapticsFrequencyOnCharged_);
  fields.Add("_PointerActiveTime", &PlayerPointer::PointerActiveTime_);
  fields.Add("_PointerBlinkTime", &PlayerPointer::PointerBlinkTime_);
  fields.Add("_PointerCoolTime", &PlayerPointer::PointerCoolTime_);
  fields.Add("_PointerDisableTime", &PlayerPointer::PointerDisableTime_);
  fields.Add("_PointerDisableEffectTime", &PlayerPointer::PointerDisableEffectTime_);
  fields.Add("_EventHitLayerMask", &PlayerPointer::EventHitLayerMask_);
  fields.Add("_SoundAgent", &PlayerPointer::SoundAgent_);
  fields.Add("_PointerLookAt", &PlayerPointer::PointerLookAt_);
  fields.Add("_Switch", &PlayerPointer::Switch_);
  fields.Add("_SwitchNGShootSEBase", &PlayerPointer::SwitchNGShootSEBase_);
  fields.Add("_SwitchNGSparkSEBase", &PlayerPointer::SwitchNGSparkSEBase_);
}

void PlayerPointer::OnCreate() {
  DefaultPointerEffect_ = PointerRoot_->GetComponent<PlayerPointerEffect>();
  NGPointerEffect_ = NGPointerRoot_->GetComponent<PlayerPointerEffect>();
  // An in-game beam starts hidden even when enabled, while an outgame beam is visible for as long
  // as the pointer is enabled.
  PointerRoot_->SetActive(IsEnable_ && PointerType_ == Type::Outgame);
  RememberOrigin();
  if (Switch_) {
    Switch_->SetMeter(1, false, false, false);
    Switch_->SetBacklight(1);
  }
  if (PointerLookAt_) PointerLookAt_->Owner().SetActive(false);
}

// An enabled pointer just notes the request here. On a disabled one, NGPress_ holds back further
// feedback until it is cleared, so repeated presses do not stack sounds and pulses.
void PlayerPointer::RequestStart() {
  if (IsEnable_) {
    ReqStart_ = true;
  } else if (!NGPress_) {
    StartUnavailableFeedback();
  }
}

void PlayerPointer::SetEnable(bool is_enabled, bool play_se) {
  // The exchange stores the new value and compares the old one. Player applies its whole mask on
  // each change, so without this return an unrelated bit would throw the pointer back into its
  // cool time.
  if (std::exchange(IsEnable_, is_enabled) == is_enabled) return;
  // Requests made under the old setting must not carry over into the new one.
  ReqStart_ = ReqAbort_ = false;
  is_enabled ? Enable(play_se) : Disable(play_se);
}

void PlayerPointer::Disable(bool play_se) {
  // A running shot is not cut off: the disable is noted along with its sound choice, and the
  // state, beam and switch stay as they are for now. IsEnable_ is already false, so new presses
  // get the unavailable feedback.
  if (IsPointerActive()) {
    ReqDisable_ = true;
    ShouldPlaySE_ = play_se;
  } else {
    PointerRoot_->SetActive(false);
    CurrentState_ = State::Disable;
    SetSwitchEnable(false, play_se);
  }
  // The target is left at once in both cases, even while the beam is still finishing.
  LeavePointedTarget();
}

void PlayerPointer::Enable(bool play_se) {
  ShouldPlaySE_ = false;
  if (std::exchange(ReqDisable_, false)) {
    // The disable never took effect. The shot goes on, unless there are no frames to run it in.
    if (Owner().IsActiveInHierarchy()) return;
    // With no frames left to end the shot, the in-game beam has to be hidden by hand before the
    // state goes back to cool time.
    if (PointerType_ == Type::Ingame) PointerRoot_->SetActive(false);
  }
  CurrentState_ = State::CoolTime;
  SetSwitchEnable(true, play_se);
}

void PlayerPointer::SetSwitchEnable(bool is_enabled, bool play_se) {
  // The switch belongs to the in-game pointer, so toggling the outgame one leaves it alone. An
  // inactive object does not touch it either.
  if (PointerType_ == Type::Ingame && Owner().IsActiveInHierarchy() && Switch_) {
    Switch_->SetEnable(is_enabled, play_se);
  }
}

void PlayerPointer::Reset() {
  // The abort is a flag, like the start: the state and the beam do not change within this call. A
  // later change of the enabled setting drops it.
  ReqAbort_ = true;
  if (Switch_) Switch_->ResetPhysics();
}

void PlayerPointer::SetFullCharge() {
  if (CurrentState_ == State::CoolTime) ChargeRate_ = 1;
}

void PlayerPointer::StopSwitchSE() {
  if (Switch_) Switch_->StopSE();
}

void PlayerPointer::ChangePointerOffsetYAndAngleX(float offset_y, float angle_x) {
  // Saved before the first write, so that Revert finds the original placement. Later calls keep
  // the saved one, however often the offset changes.
  RememberOrigin();
  const Vector3 position = PointerRoot_->LocalPosition();
  const Vector3 angles = PointerRoot_->LocalEulerAngles();
  // Height and pitch are replaced as absolute local values, not added to the present ones; the
  // other axes keep theirs.
  PointerRoot_->SetLocalPosition({position.x, offset_y, position.z});
  PointerRoot_->SetLocalEulerAngles({angle_x, angles.y, angles.z});
}

void PlayerPointer::RevertPointerOffsetYAndAngleX() {
  // Origin_ is already set here, so the RememberOrigin inside the call leaves it unchanged.
  if (Origin_) ChangePointerOffsetYAndAngleX(Origin_->OffsetY, Origin_->AngleX);
}

void PlayerPointer::RememberOrigin() {
  if (!Origin_) Origin_ = Placement{PointerRoot_->LocalPosition().y, PointerRoot_->LocalEulerAngles().x};
}

std::optional<Vector3> PlayerPointer::GetPointerPos(int32_t index) const {
  if (!IsBeamShown() || !DefaultPointerEffect_) return std::nullopt;
  // The index must not be negative: the cast to size_t would turn -1 into the largest value.
  return DefaultPointerEffect_->PointerLineRenderer()->WorldPoint(static_cast<size_t>(index));
}

void PlayerPointer::Vibrate(float time, float frequency) const {
  const Ref<VRController> controller = VRController::Ready();
  if (EnablePointerHaptics_ && controller) controller->SetHaptics(time, frequency, HapticsAmplitude);
}

void PlayerPointer::StartUnavailableFeedback() {
  Vibrate(PointerHapticsTime_ * HapticsTimeScaleOnDisableTime,
          PointerNormalizedHapticsFrequency_ * HapticsFrequencyScaleOnDisableTime);
  if (Switch_) {
    // The shot sound plays at 1.25, while the spark below takes PlaySoundAt's default volume of 1.
    Switch_->PlaySE(GlobalGroupId::Resolve(SwitchNGShootSEBase_), NGShootVolume);
    PlaySoundAt(Owner(), GlobalGroupId::Resolve(SwitchNGSparkSEBase_));
  }
  if (SoundAgent_) SoundAgent_->Play3D("PlayerPointerShootUnavailable");
  NGPointerRoot_->SetActive(true);
  // The rate starts at its full 1 together with the effect shown above, and NGPress_ marks the
  // feedback as under way for RequestStart.
  DisableEffectRate_ = 1;
  NGPress_ = true;
}

}  // namespace game
