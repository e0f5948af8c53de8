/*
 * Gives the partner's actions their common dealings with the AI, the gaze, the voice and the
 * animator. A command is taken from the AI's current chain, and its end is reported to the AI
 * before the action itself finishes. PartnerActionGeneric relies on that order when it looks at
 * the chain's next command on exit.
 */
#include "game/partner/actions/partner_action_base.h"

#include "engine/animation/animator.h"
#include "game/frame/voice/voice_play_list_player.h"
#include "game/partner/gaze/partner_look_at_ai.h"

namespace game {

void PartnerActionBase::OnInitialize() {
  Partner_ = Owner().GetComponent<Partner>();
  AI_ = Owner().GetComponent<PartnerAI>();
}

PartnerAI::Command PartnerActionBase::RunningCommand() const {
  return AI_->CurrentChain() ? AI_->CurrentChain()->CurrentCommand : nullptr;
}

void PartnerActionBase::RefuseCommand() {
  const PartnerAI::Command command = RunningCommand();
  if (!command) return Finish();
  Log::Error("{0} cannot carry out the command [{1}]", Name(), command->Name);
  AbortAction(command);
}

void PartnerActionBase::FinishAction(const PartnerAI::Command& command, bool is_succeeded) {
  AI_->FinishAction(command, is_succeeded);
  Finish();
}

void PartnerActionBase::ReplaceLook(Look& held, Look look) const {
  // `held` changes before the old look is cancelled, so an end callback for the old look no longer
  // matches in RenewLook and cannot bring it back.
  const Look withdrawn = std::exchange(held, look);
  const auto gaze = Partner_->GetLookAtAI();
  if (gaze && withdrawn) gaze->CancelRequest(withdrawn, false);
  if (gaze && look) gaze->RequestLookAt(look);
}

void PartnerActionBase::RenewLook(const Look& held, const std::shared_ptr<LookAtRequest>& ended) const {
  if (ended == held) Partner_->GetLookAtAI()->RequestLookAt(held);
}

void PartnerActionBase::Say(const std::shared_ptr<const VoicePlayListSO>& play_list) const {
  if (const auto voice = Partner_->GetVoicePlayListPlayer(); voice && play_list) voice->Play(play_list);
}

void PartnerActionBase::SetTrigger(const std::string& trigger, bool value) const {
  // The parameter is a bool, which keeps its value until it is set again; `value` false clears it.
  if (const auto animator = Partner_->GetAnimator(); animator && !trigger.empty())
    animator->SetBool(trigger, value);
}

}  // namespace game
