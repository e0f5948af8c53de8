/*
 * Runs a state machine: events and forced switches become requests in a queue, and
 * FollowTransitions works through them by leaving one state and entering the next. IsBusy_ guards
 * against re-entry. While it is set, Post only queues, so an action that sends an event is never
 * exited in the middle of its own step. A stop requested by OnDisable waits in the same way.
 * Active_ points into States_, which must not grow while the machine runs.
 */
#include "engine/fsm/level_fsm.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int MostTransitionsAtOnce = 1000;

}  // namespace

void LevelFsm::SendEvent(std::string_view event) { Post({std::string(event)}); }

void LevelFsm::SetState(std::string_view name) {
  // An unknown state is reported here, whereas an event without a transition is dropped silently.
  if (!States_.Find(name)) return Log::Error("{0} has no state \"{1}\"", Owner().Path(), name);
  Post({std::string(name), true});
}

void LevelFsm::OnUpdate() {
  StartIfDue();
  StepActions(&FsmAction::OnUpdate);
}

void LevelFsm::OnPhysicsStep() { StepActions(&FsmAction::OnPhysicsStep); }

void LevelFsm::OnDisable() {
  IsStopping_ = true;
  // When an action disables its own machine, the FollowTransitions call further up the stack does
  // the stopping.
  if (!IsBusy_) FollowTransitions();
}

void LevelFsm::Post(Request request) {
  // A machine that is due enters its start state first, so the request is then resolved from that
  // state.
  if (!IsBusy_) StartIfDue();
  if (!Active_ || IsStopping_) return;
  Requests_.push_back(std::move(request));
  if (!IsBusy_) FollowTransitions();
}

void LevelFsm::StartIfDue() {
  if (Active_ || !IsActiveAndEnabled()) return;
  FsmState* const start = States_.Find(Start_.Name);
  if (!start) return;
  // Set before Initialize, so that an event sent from there cannot start the machine a second
  // time.
  IsBusy_ = true;
  if (!std::exchange(IsInitialized_, true)) Initialize();
  Enter(*start);
  FollowTransitions();
}

void LevelFsm::StepActions(void (FsmAction::*step)()) {
  if (!Active_ || HasFinished_) return;
  IsBusy_ = true;
  // Once a request leads out of the state, the remaining actions miss this step.
  for (size_t i = 0; i < EnteredActions_ && !IsLeaving(0); ++i) {
    FsmAction& action = *Active_->Actions[i];
    if (!action.IsFinished_) Step(action, step);
  }
  FollowTransitions();
}

void LevelFsm::Step(FsmAction& action, void (FsmAction::*step)()) {
  try {
    (action.*step)();
  } catch (const std::exception& error) {
    ReportFault(this, error);
    // An action that threw counts as finished, so it is not stepped again and cannot hold up the
    // finished event.
    action.Finish();
  }
}

void LevelFsm::FollowTransitions() {
  IsBusy_ = true;
  for (int taken = 0; FsmState* const next = TakeNextState(); ++taken) {
    // A thousand transitions are carried out; the next one is dropped along with the queue.
    // HasFinished_ then keeps the finished event from restarting the loop, and the state rests
    // until a new request comes.
    if (taken == MostTransitionsAtOnce) {
      ReportFault(this, std::runtime_error(
                            Format("endless loop of transitions, cut in state \"{0}\"", Active_->Name)));
      Requests_.clear();
      HasFinished_ = true;
      break;
    }
    Exit();
    Enter(*next);
  }
  if (IsStopping_) {
    // IsStopping_ stays set during this exit, so Post ignores events sent from OnExit. If nothing
    // was entered, Exit does nothing, even with Active_ null.
    Exit();
    Active_ = nullptr;
    Requests_.clear();
    IsStopping_ = false;
  }
  IsBusy_ = false;
}

FsmState* LevelFsm::TakeNextState() {
  if (IsStopping_) return nullptr;
  // Requests go before the finished event. Those that lead nowhere from the present state are
  // discarded.
  while (!Requests_.empty()) {
    FsmState* const target = TargetOf(Requests_.front());
    Requests_.erase(Requests_.begin());
    if (target) return target;
  }
  // A state without actions passes this test at once and moves straight on to its `next`.
  if (HasFinished_ || !std::ranges::all_of(Active_->Actions, &FsmAction::IsFinished)) return nullptr;
  // Set even if no transition follows, so the event fires once per entry.
  HasFinished_ = true;
  return TargetOf({std::string(FinishedEventName)});
}

FsmState* LevelFsm::TargetOf(const Request& request) {
  if (request.IsState) return States_.Find(request.Name);
  // The state's own transition hides a global one for the same event.
  if (const FsmStateName* const own = Active_->TargetOf(request.Name)) return States_.Find(own->Name);
  const auto global = GlobalTransitions_.find(request.Name);
  return global == GlobalTransitions_.end() ? nullptr : States_.Find(global->second.Name);
}

bool LevelFsm::IsLeaving(size_t first_request) {
  for (size_t i = first_request; i < Requests_.size(); ++i) {
    if (TargetOf(Requests_[i])) return true;
  }
  return IsStopping_;
}

void LevelFsm::Enter(FsmState& state) {
  Active_ = &state;
  HasFinished_ = false;
  // Requests left over from the last state wait until this one has been entered.
  const size_t left_over = Requests_.size();
  // With two requests left over, only those from index 2 on, sent during this entry, can cut it
  // short. The count starts at 0 because Exit has reset it.
  while (EnteredActions_ < state.Actions.size() && !IsLeaving(left_over)) {
    // Counted before OnEnter runs, so an action that throws there still gets its OnExit.
    FsmAction& action = *state.Actions[EnteredActions_++];
    // Cleared first, since OnEnter itself may finish the action.
    action.IsFinished_ = false;
    Step(action, &FsmAction::OnEnter);
  }
}

void LevelFsm::Exit() {
  const size_t entered = std::exchange(EnteredActions_, 0);
  // Runs for finished actions too. An event sent from OnExit stays queued and is resolved from the
  // next state.
  for (size_t i = 0; i < entered; ++i) Step(*Active_->Actions[i], &FsmAction::OnExit);
}

}  // namespace engine
