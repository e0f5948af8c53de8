/*
 * Passes an action's requests on to its machine, so Fsm_ must be set before they are made.
 */
#include "engine/fsm/fsm_action.h"

#include "engine/fsm/level_fsm.h"

namespace engine {

Object& FsmAction::Owner() const { return Fsm_->Owner(); }

void FsmAction::Send(const FsmEvent& event) const {
  if (event) Fsm_->SendEvent(event.Name);
}

SequenceHandle FsmAction::Run(Sequence sequence) const { return Fsm_->Run(std::move(sequence)); }

void RepeatableAction::OnEnter() {
  if (!Prepare()) return Finish();
  Act();
  // Left unfinished, the action gets further Acts through OnUpdate.
  if (!EveryFrame_) Finish();
}

}  // namespace engine
