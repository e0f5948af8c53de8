/*
 * Puts one question to the player through a PartnerCommandDialog. OnEnter fills in the command and
 * pushes it as a chain, and from then on the action and the AI share it: OnUpdate reads the
 * outcome from it, sends the matching event and finishes. Withdrawing the question is only a
 * request to the command, so its event waits until the command has really ended.
 */
#include "game/partner/requests/partner_dialog_action.h"

#include "game/frame/util/math_utils.h"
#include "game/partner/partner.h"
#include "game/partner/requests/voice_choice.h"

namespace game {
namespace {

using Answer = PlayerHeadGesture::Result;
using Side = PartnerCommand::Side;

/// A tie goes to her left.
Side NearerSide(const Object& partner, Vector3 point) {
  // Measures from a point 0.1 to each side of her, ignoring height. With her at the origin, her
  // right along x and the target at x 2, z 3, the squares are 2.1² + 9 = 13.41 from the left and
  // 1.9² + 9 = 12.61 from the right, so the right hand is nearer.
  const Vector3 step = partner.Right() * 0.1f;
  const float from_left = MathUtils::SqrMagnitudeXZ(partner.Position() - step, point);
  const float from_right = MathUtils::SqrMagnitudeXZ(partner.Position() + step, point);
  return from_left > from_right ? Side::Right : Side::Left;
}

}  // namespace

void PartnerDialogAction::Describe(engine::Fields<PartnerDialogAction>& fields) {
  fields.Add("ChainName", &PartnerDialogAction::ChainName_);
  fields.Add("ActionName", &PartnerDialogAction::ActionName_);
  fields.Add("Priority", &PartnerDialogAction::Priority_);
  fields.Add("ReferenceObject", &PartnerDialogAction::ReferenceObject_).Note("what she points at");
  fields.Add("AnimTriggerLeft", &PartnerDialogAction::AnimTriggerLeft_);
  fields.Add("AnimTriggerRight", &PartnerDialogAction::AnimTriggerRight_);
  fields.Add("CancelFlag", &PartnerDialogAction::CancelFlag_).Note("set it to withdraw the question");
  fields.Add("TimeoutSec", &PartnerDialogAction::TimeoutSec_).Note("0 for no limit");
  fields.Add("VoiceDelayTime", &PartnerDialogAction::VoiceDelayTime_);
  fields.Add("VoiceId", &PartnerDialogAction::VoiceId_);
  fields.Add("VoicePlayList", &PartnerDialogAction::VoicePlayList_);
  fields.Add("IsWaitForValidEvents", &PartnerDialogAction::IsWaitForValidEvents_)
      .Note("ignores an answer that has no event");
  fields.Add("YesEvent", &PartnerDialogAction::YesEvent_);
  fields.Add("YesVoiceDelayTime", &PartnerDialogAction::YesVoiceDelayTime_);
  fields.Add("YesVoiceId", &PartnerDialogAction::YesVoiceId_);
  fields.Add("YesVoicePlayList", &PartnerDialogAction::YesVoicePlayList_);
  fields.Add("NoEvent", &PartnerDialogAction::NoEvent_);
  fields.Add("NoVoiceDelayTime", &PartnerDialogAction::NoVoiceDelayTime_);
  fields.Add("NoVoiceId", &PartnerDialogAction::NoVoiceId_);
  fields.Add("NoVoicePlayList", &PartnerDialogAction::NoVoicePlayList_);
  fields.Add("CancelEvent", &PartnerDialogAction::CancelEvent_).Note("also for a time-out");
  fields.Add("CancelVoiceDelayTime", &PartnerDialogAction::CancelVoiceDelayTime_);
  fields.Add("CancelVoiceId", &PartnerDialogAction::CancelVoiceId_);
  fields.Add("CancelVoicePlayList", &PartnerDialogAction::CancelVoicePlayList_);
}

void PartnerDialogAction::OnEnter() {
  // Clears what an earlier question may have left in the variable, which would withdraw this one
  // at its first update. A flag set before the state is entered is therefore lost.
  CancelFlag_.Set(false);
  IsCancelled_ = false;
  // Finishes without any event, CancelEvent_ included.
  if (!Partner::IsExists() || !Partner::Instance()->AI()) {
    Log::Warning("{0}-{1}: Partner = null", OwnerName(), StateName());
    return Finish();
  }
  Command_ = std::make_shared<PartnerCommandDialog>();
  Command_->OwnerName = OwnerName();
  Command_->Name = ActionName_;
  Command_->Priority = Priority_.Value();
  Command_->TimeoutSec = TimeoutSec_.Value();
  SetUpPose(*Command_);
  SetUpVoices(*Command_);
  // When this is off, ValidGestures stays unset. When it is on with only a YesEvent_, the list
  // holds Yes alone, and a No does not count as an answer.
  if (IsWaitForValidEvents_.Value()) {
    auto& valid = Command_->ValidGestures.emplace();
    if (YesEvent_) valid.push_back(Answer::Yes);
    if (NoEvent_) valid.push_back(Answer::No);
  }
  // Chain_ may come back null; OnUpdate then treats the question as cancelled.
  Chain_ = Partner::Instance()->AI()->PushChain(ChainName_, {Command_});
}

void PartnerDialogAction::SetUpPose(PartnerCommandDialog& command) const {
  command.AimTarget = ReferenceObject_.Value();
  if (command.AimTarget) {
    // Relies on OnEnter having made sure that a partner exists.
    command.AimHand = NearerSide(Partner::Instance()->Owner(), command.AimTarget->Position());
  } else {
    Log::Warning("{0}-{1}: ReferenceObjectが未設定、左アニメーションを使用", OwnerName(), StateName());
  }
  // Chosen after AimHand, so that the motion and the hand agree. Without a target, AimHand still
  // has the command's own default.
  command.AnimationTrigger = (command.AimHand == Side::Left ? AnimTriggerLeft_ : AnimTriggerRight_).Value();
  // The same tag serves both hands and cannot be changed from content, unlike the triggers.
  command.AnimStateTagHash = DefaultAnimStateTagHash;
}

void PartnerDialogAction::SetUpVoices(PartnerCommandDialog& command) const {
  // The question's own voice depends on no event, unlike those of the three outcomes.
  command.VoicePlayListSO = ChooseVoice(VoicePlayList_, VoiceId_, VoiceDelayTime_);
  if (!ShouldHideYesEventFields()) {
    command.YesVoicePlayListSO = ChooseVoice(YesVoicePlayList_, YesVoiceId_, YesVoiceDelayTime_);
  }
  if (!ShouldHideNoEventFields()) {
    command.NoVoicePlayListSO = ChooseVoice(NoVoicePlayList_, NoVoiceId_, NoVoiceDelayTime_);
  }
  if (!ShouldHideCancelEventFields()) {
    command.CancelVoicePlayListSO = ChooseVoice(CancelVoicePlayList_, CancelVoiceId_, CancelVoiceDelayTime_);
  }
}

void PartnerDialogAction::OnUpdate() {
  // Success is tested first, so an answer counts even if CancelFlag_ was set in the meantime. The
  // next branch takes every other ending, and must test Chain_ for null before it asks for a
  // failure. The chain is asked as well as the command, because a command waiting behind a failed
  // one does not end itself.
  if (Command_->IsSucceeded()) {
    SendAnswer();
    Finish();
  } else if (Command_->IsEnded() || !Chain_ || Chain_->HasFailed()) {
    Log::Info("{0} FSM {1} {2} キャンセルされた（{3}）", OwnerName(), StateName(), Name(), Command_->Reason);
    Send(CancelEvent_);
    Finish();
  } else if (!IsCancelled_ && CancelFlag_.Value()) {
    // Makes sure that RequestCancel is called once, although the flag may stay set for many
    // frames.
    IsCancelled_ = true;
    Command_->RequestCancel();
  }
}

void PartnerDialogAction::SendAnswer() const {
  switch (Command_->GestureResult) {
    case Answer::Yes: return Send(YesEvent_);
    case Answer::No: return Send(NoEvent_);
    // Logs and sends nothing, but OnUpdate still finishes the action.
    default: Log::Error("{0} {1}: あり得ない結果 {2}", OwnerName(), StateName(), Command_->GestureResult);
  }
}

}  // namespace game
