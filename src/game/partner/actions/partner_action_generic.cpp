/*
 * Walks or turns the partner as a command asks, then has her wait or play an animation there.
 * OnUpdate runs one step per frame, from Start through Move or ShortMove to Arrived, Action and
 * CheckEnd; a command with no move or turn goes from Start straight to Action. The steps set the
 * outcome flags, and OnUpdate then reports the end or, failing that, looks for an abort. Her looks
 * are raised at the start and may be handed on to the next command of the chain when the action
 * exits.
 */
#include "game/partner/actions/partner_action_generic.h"

#include "game/body/locomotion/locomotion_simple_agent.h"
#include "game/frame/voice/voice_play_list_player.h"
#include "game/player/player.h"

namespace game {

using AgentState = LocomotionSimpleAgent::AgentState;

void PartnerActionGeneric::OnEnter() {
  // CarriesLookOver asks this same chain on exit, whatever the AI's current chain is by then.
  Chain_ = AI_->CurrentChain();
  Reason_ = FailureReason::None;
  Steps_ = {};
  IsSucceededAction_ = IsEndedAction_ = IsAborted_ = false;
  Command_ = BeginCommand<PartnerCommandGeneric>();
}

void PartnerActionGeneric::OnUpdate() {
  RunStep();
  // The end is tested before the abort, so a command that completes in the frame of an abort
  // request still reports its own result.
  if (IsEndedAction_) {
    EndAction();
  } else if (CheckAbort()) {
    AbortAction();
  } else {
    Steps_.Advance();
  }
}

void PartnerActionGeneric::RunStep() {
  switch (Steps_.CurrentState) {
    case ActionState::Start: return UpdateStart();
    case ActionState::Move: return UpdateMove();
    case ActionState::ShortMove:
      if (Partner_->ShortLocoAgent()->CurrentState() != ShortLocomotionAgent::MoveState::Stopped) return;
      return Steps_.ChangeState(ActionState::Arrived);
    case ActionState::Arrived: return UpdateArrived();
    case ActionState::Action: return UpdateAction();
    case ActionState::CheckEnd: return CheckEnd();
  }
}

void PartnerActionGeneric::UpdateStart() {
  if (Steps_.TakeFirstFrame()) {
    SetLookTarget();
    Say(Command_->VoicePlayListSO);
    SetTrigger(Command_->FacialAnimationTrigger);
  }
  if (Steps_.StateTime < Command_->MoveDelayTime) return;
  // Find gives null when the variable does not exist, which counts as not set.
  const bool* const is_look_off = engine::GlobalFsmVariables().Find<bool>("RPALookAtOff");
  if (is_look_off && *is_look_off && MovesOrTurns()) LockLookTarget();
  StartMove();
}

void PartnerActionGeneric::UpdateMove() {
  const auto agent = Partner_->LocoAgent();
  switch (agent->CurrentAgentState()) {
    case AgentState::Move: break;
    case AgentState::ShortLocomotion: return Steps_.ChangeState(ActionState::ShortMove);
    case AgentState::GoalStop: return Steps_.ChangeState(ActionState::Arrived);
    case AgentState::NoRouteStop:
      IsEndedAction_ = true;
      Reason_ = FailureReason::NoRoute;
      break;
    case AgentState::Inactive:
      // Inactive alone does not mean stopped: a walk that began inside the goal radius reports it
      // while she turns. If navigation is over as well, the command ends as a failure with Reason_
      // still None.
      IsEndedAction_ = !agent->IsNavigating();  // someone else has stopped her, or changed her model
      break;
  }
}

void PartnerActionGeneric::UpdateArrived() {
  if (Steps_.TakeFirstFrame() && !Command_->FacialAnimationTrigger.empty()) Partner_->ForceFacialIdle();
  // Repeated in each frame until she is idle. Her own height is kept: a target at (2, 1, 3) puts
  // her at (2, 0, 3) if her y is 0.
  if (Command_->WarpArrivedTarget && Command_->MoveTarget) {
    const Vector3 target = Command_->MoveTarget->Position();
    Owner().SetPosition({target.x, Owner().Position().y, target.z});
  }
  if (Partner_->IsIdleMotion(false)) Steps_.ChangeState(ActionState::Action);
}

void PartnerActionGeneric::UpdateAction() {
  if (IsWait()) {
    // StateTime is 0 in the step's first update. With a WaitTime of 2 and frames of 0.5 s, the
    // fifth update is the first to pass.
    if (Steps_.StateTime < Command_->WaitTime) return;
  } else {
    if (Steps_.TakeFirstFrame()) SetTrigger(Command_->AnimationTrigger);
    // Waits for her to leave idle, the sign that the animation has begun. Without this, CheckEnd
    // could take the idle before it for the idle after it. An empty trigger has nothing to wait
    // for.
    if (!Command_->AnimationTrigger.empty() && Partner_->IsIdleMotion(true)) return;
  }
  IsSucceededAction_ = true;
  Steps_.ChangeState(ActionState::CheckEnd);
}

void PartnerActionGeneric::CheckEnd() { IsEndedAction_ = IsWait() || Partner_->IsIdleMotion(false); }

void PartnerActionGeneric::EndAction() {
  FinishAction(Command_, IsSucceededAction_);
  Trace(IsSucceededAction_ ? "{0} Command[{1}] finished! (Success)"
                           : "{0} Command[{1}] finished! (Failure={2})",
        Time::FrameCount(), Command_->Name, Reason_);
  StopVoice();
}

void PartnerActionGeneric::AbortAction() {
  // The agent that is moving her must be stopped here; in the other steps neither has a move of
  // this command under way.
  if (Steps_.CurrentState == ActionState::ShortMove) Partner_->ShortLocoAgent()->StopMove(false);
  if (Steps_.CurrentState == ActionState::Move) Partner_->LocoAgent()->StopNavigation(false);
  PartnerActionBase::AbortAction(Command_);
  IsAborted_ = true;
  Trace("{0} Command[{1}] aborted!", Time::FrameCount(), Command_->Name);
  StopVoice();
}

void PartnerActionGeneric::StopVoice() const {
  const auto voice = Partner_->GetVoicePlayListPlayer();
  if (voice && Command_->VoicePlayListSO) voice->Stop(Command_->VoicePlayListSO);
}

void PartnerActionGeneric::OnExit() {
  // After a refused command Command_ is null. IsSucceededAction_ and IsAborted_ are both false
  // then, so neither CarriesLookOver nor the abort branch reads it.
  if (!CarriesLookOver()) {
    ReplaceLook(LookAtRequest_, nullptr);
    ReplaceLook(LockLookAtRequest_, nullptr);
  }
  if (IsAborted_) {
    if (!IsWait() && !Partner_->IsIdleMotion(true)) {
      if (Steps_.CurrentState == ActionState::ShortMove) {
        Partner_->ShortLocoAgent()->StopMove(false);
      } else {
        Partner_->ForceIdle(false);
      }
    }
    SetTrigger(Command_->AnimationTrigger, false);
  }
  // A walk that began inside its goal radius only turns her, and reports Inactive meanwhile.
  const auto agent = Partner_->LocoAgent();
  if (agent && (agent->CurrentAgentState() != AgentState::Inactive || agent->IsNavigating())) {
    agent->StopNavigation(false);
  }
}

/// By now the chain's next command has started. Only another run of this action could take the look back.
bool PartnerActionGeneric::CarriesLookOver() const {
  // An abort during CheckEnd leaves IsSucceededAction_ true, so the command's own result is asked
  // for as well.
  return IsSucceededAction_ && Command_->IsSucceeded() && !Chain_->Commands.empty() &&
         dynamic_cast<const PartnerCommandGeneric*>(Chain_->CurrentCommand.get());
}

Ref<Object> PartnerActionGeneric::LookTarget() const {
  if (Command_->LookType != PartnerCommandGeneric::ActionLookType::Object) return nullptr;
  // An object named by the command takes precedence over the character chosen by ExtraLookTarget.
  return Command_->LookTarget ? Command_->LookTarget
                              : ReferenceResolver::GetLookTransform(Command_->ExtraLookTarget);
}

void PartnerActionGeneric::SetLookTarget() {
  if (Command_->LookType != PartnerCommandGeneric::ActionLookType::Object) return;
  RaiseLook(Command_->LookAtRequestType, LookTarget(), Command_->LookAtOffset);
}

void PartnerActionGeneric::LockLookTarget() {
  // This look has no OnEndLookAt, so unlike those from RaiseLook it is not asked for again when it
  // ends.
  ReplaceLook(LockLookAtRequest_,
              PartnerLookAtRequest::CreateLookOnly(LookAtRequestType::Command, nullptr, {}, FullInterest));
}

// Called by the locomotion agent as she slows down near the goal, for a BetweenPlayerAndObject
// turn. The lock is withdrawn first because it was asked for at full interest and could outrank
// the new look.
void PartnerActionGeneric::LookAtPlayer() {
  ReplaceLook(LockLookAtRequest_, nullptr);
  RaiseLook(LookAtRequestType::Interest, Player::IsExists() ? Player::Instance()->FaceTransform() : nullptr,
            {});
}

void PartnerActionGeneric::RaiseLook(LookAtRequestType type, Ref<Object> target, Vector3 offset) {
  Look look = PartnerLookAtRequest::CreateLookOnly(type, target, offset, Command_->LookAtInterestLevel);
  look->OnEndLookAt = {this, &PartnerActionGeneric::OnEndLookAt};
  ReplaceLook(LookAtRequest_, std::move(look));
}

void PartnerActionGeneric::OnEndLookAt(const std::shared_ptr<LookAtRequest>& request) {
  // A carried look can end after its command has, or while Command_ is null, and is then not
  // renewed.
  if (Command_ && !Command_->IsEnded()) RenewLook(LookAtRequest_, request);
}

}  // namespace game
