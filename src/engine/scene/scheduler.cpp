/*
 * Keeps a world's clock and runs its components, sequences and timed calls. BeginFrame has to move
 * the clock before that frame's sequences and calls run, since they compare against it. RunStarts
 * passes queued components to the Joining lists, and RunList merges those in before it calls a
 * phase's hook. What is called may add to these lists, so additions are held back or met by index,
 * and removals wait until the loop has ended.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/running.h"

namespace engine {
namespace {

Scheduler::Clock& CurrentClock() { return World::Current().GetScheduler().GetClock(); }

}  // namespace

float Time::Delta() { return CurrentClock().Delta; }
double Time::Now() { return CurrentClock().Now; }
// Derived from the frame count, so the scale has no effect and no rounding builds up: frame 144 is
// about 2 seconds.
double Time::UnscaledNow() { return CurrentClock().Frame * double{FrameLength}; }
int32_t Time::FrameCount() { return CurrentClock().Frame; }
float Time::Scale() { return CurrentClock().Scale; }
void Time::SetScale(float scale) { CurrentClock().Scale = std::max(scale, 0.0f); }

void Scheduler::BeginFrame() {
  ++Clock_.Frame;
  Clock_.Delta = Time::FrameLength * Clock_.Scale;
  Clock_.Now += Clock_.Delta;
  // At scale 0.5 a frame adds 1/144 of a second here.
  Clock_.PhysicsDebt += Clock_.Delta;
}

void Scheduler::RunStarts() {
  for (size_t i = 0; i < Unstarted_.size(); ++i) {  // a start hook may queue more
    Component* const component = Unstarted_[i].Get();
    // What is not live now still leaves the queue below, so it must be queued again to start
    // later.
    if (!component || !component->IsLive_ || component->IsStarted_) continue;
    // Set before the hook runs, so a second entry for the same component is skipped.
    component->IsStarted_ = true;
    Enter(*component);
    component->RunHook(&Component::OnStart);
  }
  Unstarted_.clear();
}

void Scheduler::Enter(Component& component) {
  // Indexed like Phases_, by the value of Phase, so the order must match that enum. The first
  // phase has a fixed priority of 0, which leaves Birth to decide.
  const std::array priorities{0, component.UpdatePriority(), component.AnimatePriority(),
                              component.LateUpdatePriority()};
  for (size_t i = 0; i < Phases_.size(); ++i)
    Phases_[i].Joining.push_back({component, priorities[i], component.Birth_});
}

// Merges newcomers before a pass, never during one, because growing Entries would invalidate the
// loop in RunList. Lower priorities come first, and equal ones go by Birth.
void Scheduler::Admit(PhaseList& list) {
  if (list.Joining.empty()) return;
  list.Entries.insert(list.Entries.end(), list.Joining.begin(), list.Joining.end());
  list.Joining.clear();
  std::ranges::sort(list.Entries, {},
                    [](const Entry& entry) { return std::pair(entry.Priority, entry.Birth); });
}

template <void (Component::*Hook)()>
void Scheduler::RunList(Phase phase) {
  PhaseList& list = Phases_[static_cast<size_t>(phase)];
  Admit(list);
  // An entry is dropped when its component no longer exists or has this phase's bit in Declined_;
  // phase 2 tests bit 4. One that is merely not live stays listed and is skipped.
  const auto is_gone = [bit = 1 << static_cast<int>(phase)](const Entry& entry) {
    const Component* const component = entry.Target.Get();
    return !component || (component->Declined_ & bit) != 0;
  };
  bool any_gone = false;
  for (const Entry& entry : list.Entries) {
    if (is_gone(entry)) {
      any_gone = true;
    } else if (Component* const component = entry.Target.Get(); component->IsLive_) {
      Guarded(component, [component] { (component->*Hook)(); });
    }
  }
  if (any_gone) std::erase_if(list.Entries, is_gone);
}

void Scheduler::RunPhase(Phase phase) {
  switch (phase) {
    case Phase::PhysicsStep: return RunList<&Component::OnPhysicsStep>(phase);
    case Phase::Update: return RunList<&Component::OnUpdate>(phase);
    case Phase::Animate: return RunList<&Component::OnAnimate>(phase);
    case Phase::LateUpdate: return RunList<&Component::OnLateUpdate>(phase);
  }
}

SequenceHandle Scheduler::Start(Component& owner, Sequence sequence) {
  const auto running = std::make_shared<detail::Running>(owner, std::move(sequence));
  const SequenceHandle handle(running);
  // Drops handles of ended sequences, so that the owner's list does not grow with each start.
  std::erase_if(owner.Sequences_, [](const SequenceHandle& other) { return !other.IsRunning(); });
  owner.Sequences_.push_back(handle);  // before its first step, which may deactivate the owner
  Sequences_.push_back(running);
  // The first step runs inside this call, so the sequence may already be over when the handle is
  // returned.
  running->Resume();
  return handle;
}

void Scheduler::RunSequences() {
  for (size_t i = 0; i < Sequences_.size(); ++i) Sequences_[i]->Poll();  // a step may start more
  std::erase_if(Sequences_, [](const auto& running) { return running->IsOver; });
}

void Scheduler::CallAt(double time, Component& owner, std::function<void()> callback) {
  Calls_.push_back({time, owner, std::move(callback)});
}

// Only empties the owner, as this may be called from within RunDueCalls; that method erases the
// entry at its end.
void Scheduler::CancelCalls(const Component& owner) {
  for (TimedCall& call : Calls_) {
    if (call.Owner == &owner) call.Owner = nullptr;
  }
}

void Scheduler::RunDueCalls() {
  // The count is fixed up front, so a callback that schedules another call for the current time
  // cannot keep this loop going. Due calls run in the order they were added, not by time.
  for (size_t i = 0, count = Calls_.size(); i < count; ++i) {
    if (!Calls_[i].Owner || Calls_[i].Time > Clock_.Now + 1e-5) continue;
    // Moved out first: the callback may grow Calls_ and so move its elements. The slot left behind
    // has no owner and is erased below.
    const TimedCall call = std::exchange(Calls_[i], {});
    Guarded(call.Owner.Get(), call.Callback);
  }
  std::erase_if(Calls_, [](const TimedCall& call) { return !call.Owner; });
}

}  // namespace engine
