/*
 * Puts a question to the player: the partner raises a hand, speaks, waits for a head gesture and
 * plays a reaction to it. Each update first looks for an answer, a cancel or a time-out, then runs
 * the current step, from Start through WaitPlayer to ReturnToIdle. The steps leave the outcome in
 * flags, and OnUpdate reports it to the AI once IsEndedAction_ is set. Cancels and time-outs
 * normally pass through the reaction step too.
 */
#include "game/partner/actions/partner_action_dialog.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "game/body/ik/ik_manager.h"
#include "game/player/player.h"

namespace game {
namespace {

using Answer = PlayerHeadGesture::Result;

constexpr engine::ParameterId DialogYesHash = "Common_DialogYes";
constexpr engine::ParameterId DialogNoHash = "Common_DialogNo";
constexpr engine::ParameterId DialogCancelHash = "Common_DialogCancel";

constexpr float LookContinueTime = 5;

}  // namespace

void PartnerActionDialog::Describe(engine::Fields<PartnerActionDialog>& fields) {
  fields.Add("AimSolverOnTransitionTime", &PartnerActionDialog::AimSolverOnTransitionTime_)
      .Note("seconds to raise the hand");
  fields.Add("AimSolverOffTransitionTime", &PartnerActionDialog::AimSolverOffTransitionTime_)
      .Note("seconds to lower it");
}

void PartnerActionDialog::OnEnter() {
  Steps_ = {};
  ElapsedTime_ = 0;
  IsSucceededAction_ = IsEndedAction_ = IsAborted_ = IsTimeout_ = ReqDialogEnd_ = false;
  GestureResult_ = Answer::None;
  // With no fitting command, BeginCommand has already ended the action and Command_ is null, which
  // OnExit checks for.
  Command_ = BeginCommand<PartnerCommandDialog>();
  if (!Command_) return;

  const Ref<Object> player = ReferenceResolver::GetLookTransform(ReferenceResolver::Type::Player);
  Look look = PartnerLookAtRequest::CreateLookOnly(LookAtRequestType::Command, player, {}, FullInterest);
  look->ContinueTime = LookContinueTime;
  // The look is asked for again whenever it ends, for as long as LookAtRequest_ still holds it.
  // OnExit stops this by putting null there.
  look->OnEndLookAt = {this, [this](const auto& request) { RenewLook(LookAtRequest_, request); }};
  ReplaceLook(LookAtRequest_, std::move(look));
  Partner_->AddAnimEventListener(DialogEndEvent, {this, &PartnerActionDialog::OnDialogEnd});
}

void PartnerActionDialog::OnUpdate() {
  ElapsedTime_ += Time::Delta();
  // Runs before the step, so an answer is acted on in the same frame. It also runs during Start,
  // so a gesture made before the pose is reached counts.
  CheckResult();
  switch (Steps_.CurrentState) {
    case ActionState::Start: StartDialog(); break;
    case ActionState::WaitPlayer: WaitPlayer(); break;
    case ActionState::ReturnToIdle: ReturnToIdle(); break;
  }
  if (!IsEndedAction_) return Steps_.Advance();
  FinishAction(Command_, IsSucceededAction_);
  Trace(IsSucceededAction_ ? "Command[{0}] finished! (Success)" : "Command[{0}] finished! (Failure={1})",
        Command_->Name, Command_->Reason);
}

void PartnerActionDialog::CheckResult() {
  // The first valid answer is final. Failure is tested before the gesture is read, so a cancel in
  // the same frame beats an answer, while one that comes after the answer is not looked at here.
  if (GestureResult_ != Answer::None || CheckFailure() || !Player::IsExists()) return;
  const Answer answer = Player::Instance()->HeadGestureResult();
  const auto& valid = Command_->ValidGestures;
  if (!valid || std::ranges::count(*valid, answer) > 0) GestureResult_ = answer;
}

bool PartnerActionDialog::CheckFailure() {
  if (IsAborted_ || IsTimeout_) return true;
  IsAborted_ = Command_->IsRequestCancel || HasAbortRequest();
  // A limit of 0 or less means no time-out. The time counts from OnEnter, so a limit of 10
  // includes the seconds spent reaching the pose. A cancel in the same frame takes precedence.
  IsTimeout_ = !IsAborted_ && Command_->TimeoutSec > 0 && ElapsedTime_ >= Command_->TimeoutSec;
  return IsAborted_ || IsTimeout_;
}

void PartnerActionDialog::StartDialog() {
  const bool is_first_frame = Steps_.TakeFirstFrame();
  if (is_first_frame) {
    SetTrigger(Command_->AnimationTrigger);
    Aim(Command_->AimTarget, AimSolverOnTransitionTime_.Value(), true);
    Say(Command_->VoicePlayListSO);
  }
  const int32_t pose = Command_->AnimStateTagHash;
  if (pose == PartnerCommandDialog::AnyStateTag ||
      Partner_->GetAnimator()->GetCurrentStateInfo(0).TagHash == pose) {
    Steps_.ChangeState(ActionState::WaitPlayer);
  } else if (!is_first_frame && Partner_->IsIdleMotion(false)) {
    // The pose is not coming: there is nothing to react from, and an early answer would wait for ever.
    IsEndedAction_ = CheckFailure() && ReportFailure();
  }
}

// A failure moves on with GestureResult_ still None and IsSucceededAction_ false, so React plays
// the cancel reaction.
void PartnerActionDialog::WaitPlayer() {
  if (!ReportFailure()) {
    if (GestureResult_ == Answer::None) return;
    Command_->GestureResult = GestureResult_;
    IsSucceededAction_ = true;
  }
  Steps_.ChangeState(ActionState::ReturnToIdle);
}

bool PartnerActionDialog::ReportFailure() {
  if (IsAborted_) Command_->Reason = PartnerCommandDialog::FailureReason::Cancelled;
  if (IsTimeout_) Command_->Reason = PartnerCommandDialog::FailureReason::Timeout;
  return IsAborted_ || IsTimeout_;
}

void PartnerActionDialog::ReturnToIdle() {
  if (Steps_.TakeFirstFrame()) {
    React();
    Aim(nullptr, AimSolverOffTransitionTime_.Value(), true);
  }
  // Becoming idle also ends the step, so a reaction that sends no DialogEnd event cannot hold the
  // command open.
  IsEndedAction_ = ReqDialogEnd_ || Partner_->IsIdleMotion(true);
}

void PartnerActionDialog::React() {
  const auto react = [this](engine::ParameterId trigger, const auto& lines) {
    Partner_->GetAnimator()->SetTrigger(trigger);
    Say(lines);
  };
  switch (GestureResult_) {
    case Answer::Yes: return react(DialogYesHash, Command_->YesVoicePlayListSO);
    case Answer::No: return react(DialogNoHash, Command_->NoVoicePlayListSO);
    case Answer::None: return react(DialogCancelHash, Command_->CancelVoicePlayListSO);
  }
}

void PartnerActionDialog::Aim(Ref<Object> target, float transition_time, bool wait_anim_event) const {
  const bool is_left = Command_->AimHand == PartnerCommand::Side::Left;
  if (const auto ik = Partner_->IK()) ik->SetAimTarget(is_left, target, {}, transition_time, wait_anim_event);
}

void PartnerActionDialog::OnExit() {
  if (!Command_) return;
  SetTrigger(Command_->AnimationTrigger, false);
  ReplaceLook(LookAtRequest_, nullptr);
  Partner_->RemoveAnimEventListener(DialogEndEvent);
  if (ReqDialogEnd_) return;

  // Cut short, she has played no whole reaction: nothing else would lower the hand, and a reaction's trigger
  // that is left over would answer her next question.
  Partner_->RemoveAnimEventListener(IKManager::AimSolverEvent);
  // Passing false lowers the hand without waiting for an animation event, whose listener has just
  // been removed.
  Aim(nullptr, AimSolverOffTransitionTime_.Value(), false);
  for (const engine::ParameterId reaction : {DialogYesHash, DialogNoHash, DialogCancelHash}) {
    Partner_->GetAnimator()->ResetTrigger(reaction);
  }
}

}  // namespace game
