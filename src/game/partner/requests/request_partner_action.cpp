/*
 * Runs what the two request actions have in common; in this file they differ only in the fields
 * they describe. OnEnter builds the commands, Push hands them to the AI at once or after
 * DelayTime_, and Poll watches them until it can send SucceededEvent_ or must roll the machine
 * back to its checkpoint.
 */
#include "game/partner/requests/request_partner_action.h"

#include "game/partner/partner.h"
#include "game/partner/requests/checkpoint.h"

namespace game {

void PartnerRequest::Describe(engine::Fields<PartnerRequest>& fields) {
  fields.Add("Priority", &PartnerRequest::Priority_).Note("40 for a level's requests");
  fields.Add("CanCancel", &PartnerRequest::CanCancel_).Note("by a request of the same priority or more");
  fields.Add("DelayTime", &PartnerRequest::DelayTime_);
  fields.Add("WaitChain", &PartnerRequest::WaitChain_);
  fields.Add("SucceededEvent", &PartnerRequest::SucceededEvent_);
}

void RequestPartnerAction::Describe(engine::Fields<RequestPartnerAction>& fields) {
  fields.Add("ChainName", &RequestPartnerAction::ChainName_).Note("empty for a chain of its own");
  fields.Add("Action", &RequestPartnerAction::Action_);
  fields.Add("WaitAction", &RequestPartnerAction::WaitAction_).Note("wins over WaitChain");
  fields.Inherit<PartnerRequest>();
}

void RequestPartnerChainAction::Describe(engine::Fields<RequestPartnerChainAction>& fields) {
  fields.Add("ChainName", &RequestPartnerChainAction::ChainName_).Note("empty for a chain of its own");
  fields.Add("Actions", &RequestPartnerChainAction::Actions_);
  fields.Inherit<PartnerRequest>();
}

void PartnerRequest::OnEnter() {
  // Built anew on each entry, so that a state entered again does not push commands that have
  // already ended.
  Commands_.clear();
  for (const ChainAction& action : Actions()) {
    auto command = std::make_shared<PartnerCommandGeneric>();
    command->OwnerName = OwnerName();
    command->Priority = Priority_.Value();
    command->CanCancel = CanCancel_;
    action.ApplyToCommand(*command);
    Commands_.push_back(std::move(command));
  }
  IsPushed_ = false;
  ElapsedTime_ = 0;
  if (DelayTime_ > 0) return;
  Push();
  // A refused request goes back without waiting for an update. If the machine has already gone
  // back in this frame, nothing happens here, and Poll finds the null chain and tries again.
  if (!IsFinished() && !Chain_) CheckpointRollback(Fsm());
}

void PartnerRequest::OnUpdate() {
  if (!IsPushed_) {
    ElapsedTime_ += Time::Delta();
    // With a delay of 0.5 and frames of 0.2, the sum goes 0.2, 0.4, 0.6, and the third update
    // pushes. Polling follows in the same update, which also catches a refusal.
    if (ElapsedTime_ < DelayTime_) return;
    Push();
  }
  if (!IsFinished()) Poll();
}

void PartnerRequest::Push() {
  const Ref<PartnerAI> ai = Partner::IsExists() ? Partner::Instance()->AI() : nullptr;
  // Ends with neither an event nor a rollback. Poll depends on this check, since it takes the
  // first command without asking whether there is one.
  if (!ai || Commands_.empty()) {
    Log::Warning("{0}-{1}: {2} has no {3}", OwnerName(), StateName(), Name(), ai ? "actions" : "partner");
    return Finish();
  }
  IsPushed_ = true;
  Chain_ = ai->PushChain(ChainName(), Commands_);
  // An accepted request that waits for nothing is finished here and sends no SucceededEvent_. A
  // refused one stays unfinished, so that it can be rolled back.
  if (Chain_ && !WaitAction_ && !WaitChain_) Finish();
}

void PartnerRequest::Poll() {
  if (!Chain_) return CheckpointRollback(Fsm());
  const PartnerCommand& command = *Commands_.front();
  // WaitAction_ looks at the first command alone, so the event can go out while later ones in the
  // chain are still to come; otherwise the whole chain has to succeed.
  if (WaitAction_ ? command.IsSucceeded() : Chain_->IsSucceeded()) return Send(SucceededEvent_);
  // A command behind one that has failed is never ended itself.
  if (Chain_->HasFailed() || (WaitAction_ && command.IsEnded())) CheckpointRollback(Fsm());
}

}  // namespace game
