/*
 * Moves a component through its life by comparing its flags with what its object's state calls
 * for. Settle creates, enables and disables; Finish ends it for good, after which Settle does
 * nothing. Sequences, delayed calls and starts go to the current world's scheduler.
 */
#include "engine/scene/component.h"

#include "engine/scene/scheduler.h"

namespace engine {
namespace {

Scheduler& CurrentScheduler() { return World::Current().GetScheduler(); }

uint32_t Births = 0;

}  // namespace

void Component::SetEnabled(bool enabled) {
  if (IsEnabled_ == enabled) return;
  IsEnabled_ = enabled;
  if (IsCreated_) Settle();
}

void Component::Destroy() { World::Current().Doomed_.emplace_back(this); }

SequenceHandle Component::Run(Sequence sequence) {
  if (!Owner_->IsActiveInHierarchy() || IsFinished_) {
    Log::Error("{0}: a sequence cannot start on an inactive object", Owner_->Path());
    return {};
  }
  return CurrentScheduler().Start(*this, std::move(sequence));
}

void Component::StopAllSequences() {
  // Each handle leaves the list before it is stopped, so the loop does not depend on Stop to
  // shorten it.
  while (!Sequences_.empty()) {
    const SequenceHandle last = std::move(Sequences_.back());
    Sequences_.pop_back();
    last.Stop();
  }
}

void Component::CallAfter(float seconds, std::function<void()> callback) {
  CurrentScheduler().CallAt(Time::Now() + seconds, *this, std::move(callback));
}

void Component::CancelCalls() { CurrentScheduler().CancelCalls(*this); }

void Component::Decline(Phase phase) { Declined_ |= 1 << static_cast<int>(phase); }

void Component::RunHook(void (Component::*hook)()) {
  Guarded(this, [this, hook] { (this->*hook)(); });
}

// Each hook may change the flags again, and then settles this component itself; so every step reads them
// afresh.
void Component::Settle() {
  if (IsFinished_) return;
  if (!IsCreated_ && Owner_->IsActiveInHierarchy()) {
    IsCreated_ = true;
    Birth_ = ++Births;
    RunHook(&Component::OnCreate);
  }
  // If OnCreate disables the component, both sides are false here and OnEnable does not run.
  if (!IsCreated_ || IsLive_ == IsActiveAndEnabled()) return;
  // Flipped before the hook runs, so that a nested Settle sees the new state.
  IsLive_ = !IsLive_;
  if (IsLive_ && !IsStarted_) CurrentScheduler().QueueStart(*this);
  RunHook(IsLive_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
  // Set first, so a hook below that leads back here returns at once.
  if (std::exchange(IsFinished_, true)) return;
  IsEnabled_ = false;
  if (std::exchange(IsLive_, false)) RunHook(&Component::OnDisable);
  if (IsCreated_) RunHook(&Component::OnDestroy);
  StopAllSequences();
}

}  // namespace engine
