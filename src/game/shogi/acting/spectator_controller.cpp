/*
 * Alternates a spectator's gaze between glances at listed targets and spells of looking ahead,
 * each lasting a random time. OnUpdate runs the countdown, and CurrentLookTarget_ tells which of
 * the two is under way. Talk suspends the alternation until the voice player falls silent, after
 * which a neutral spell begins.
 */
#include "game/shogi/acting/spectator_controller.h"

#include "engine/core/random.h"
#include "game/body/ik/ik_manager.h"
#include "game/partner/partner.h"
#include "game/shogi/acting/actions.h"

namespace game::DobutsuShogi {

void SpectatorController::LookTarget::Describe(engine::Fields<LookTarget>& fields) {
  fields.Add("LookType", &LookTarget::LookType);
  fields.Add("LookPoint", &LookTarget::LookPoint);
}

Ref<Object> SpectatorController::LookTarget::GetTransform() const {
  return LookType == ReferenceResolver::Type::None ? LookPoint
                                                   : ReferenceResolver::GetLookTransform(LookType);
}

void SpectatorController::Describe(engine::Fields<SpectatorController>& fields) {
  fields.Add("_UsePartner", &SpectatorController::UsePartner_);
  fields.Add("_Spectator", &SpectatorController::Spectator_).Note("unless it is the partner");
  fields.Add("_LookTargets", &SpectatorController::LookTargets_);
  fields.Add("_LookDurationMin", &SpectatorController::LookDurationMin_);
  fields.Add("_LookDurationMax", &SpectatorController::LookDurationMax_);
  fields.Add("_NeutralDurationMin", &SpectatorController::NeutralDurationMin_);
  fields.Add("_NeutralDurationMax", &SpectatorController::NeutralDurationMax_);
  fields.Add("_LookOffset", &SpectatorController::LookOffset_);
}

void SpectatorController::OnStart() {
  if (UsePartner_) {
    const Ref<Partner> partner = Partner::Instance();
    // The IK stays unset here, and that keeps SetLookEnabled from switching the gaze on.
    if (!partner) return;
    SpectatorIK_ = partner->IK();
    SpectatorVoicePlayListPlayer_ = partner->GetVoicePlayListPlayer();
  } else if (Spectator_) {
    // Only the partner gets a voice player, so Talk does nothing for any other spectator.
    SpectatorIK_ = Spectator_->GetComponentInChildren<IKManager>();
  } else {
    Owner().SetActive(false);
  }
}

void SpectatorController::SetLookEnabled(bool enabled) {
  // A change in either direction clears the target: switching on starts with a neutral spell, and
  // switching off leaves no glance behind.
  if (SpectatorIK_ && enabled != IsLookEnabled_) LookAhead();
  IsLookEnabled_ = SpectatorIK_ && enabled;
}

void SpectatorController::Talk(std::span<const std::string> voice_ids, Ref<Object> look_target) {
  if (!SpectatorVoicePlayListPlayer_ || !look_target) return;
  IsLookOnTalk_ = true;
  CurrentLookTarget_ = look_target;
  // Stops the earlier lines, so the new list starts at once.
  SpectatorVoicePlayListPlayer_->Stop();
  SpectatorVoicePlayListPlayer_->Play(MakeVoiceList(voice_ids));
}

void SpectatorController::OnUpdate() {
  if (!IsLookEnabled_ || !SpectatorIK_) return;
  if (IsLookOnTalk_) {
    if (!SpectatorVoicePlayListPlayer_ || !SpectatorVoicePlayListPlayer_->IsPlaying()) LookAhead();
    return;
  }
  LookStateRestTime_ -= Time::Delta();
  if (LookStateRestTime_ > 0) return;
  // The spell has run out: a glance is followed by looking ahead, and looking ahead by a glance.
  if (CurrentLookTarget_) return LookAhead();
  Glance();
}

// Call it only with SpectatorIK_ set, as both SetLookEnabled and OnUpdate make sure.
void SpectatorController::LookAhead() {
  IsLookOnTalk_ = false;
  CurrentLookTarget_ = nullptr;
  LookStateRestTime_ = engine::Random::Range(NeutralDurationMin_, NeutralDurationMax_);
  SpectatorIK_->SetLookAtTarget(nullptr, -1);
}

void SpectatorController::Glance() {
  const int32_t index = engine::Random::Range(0, static_cast<int32_t>(LookTargets_.size()));
  CurrentLookTarget_ = LookTargets_.empty() ? nullptr : LookTargets_[index].GetTransform();
  if (!CurrentLookTarget_) {
    Log::Warning("注視対象物(_LookTargets[{0}])が見つかりません", index);
    // Starts a neutral spell, so a missing target is tried again after that pause and not in every
    // frame.
    return LookAhead();
  }
  LookStateRestTime_ = engine::Random::Range(LookDurationMin_, LookDurationMax_);
  SpectatorIK_->SetLookAtTarget(CurrentLookTarget_, LookOffset_, -1);
}

}  // namespace game::DobutsuShogi
