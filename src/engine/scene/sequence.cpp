/*
 * Runs coroutines that span frames. A Running holds a stack of sequences, the innermost on top;
 * Resume steps the top one until it waits, and Poll asks once a frame whether that wait is over. A
 * co_await reaches await_transform, which notes the wait in the Running or pushes a nested
 * sequence. Frames may be destroyed only while none of their code is executing, so IsInside_ makes
 * Stop leave that to the Poll or Resume in progress.
 */
#include "engine/scene/sequence.h"

#include "engine/scene/running.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace detail {
namespace {

// A wait of a whole number of frames must not last one more through rounding.
constexpr double ClockSlack = 1e-5;

// Clock::None reads unscaled time too, but IsWaitOver ignores the end time for it.
double Read(Running::Clock clock) {
  return clock == Running::Clock::Game ? Time::Now() : Time::UnscaledNow();
}

}  // namespace

Running::Running(Entity& owner, Sequence sequence) : Owner_(owner) { Push(std::move(sequence)); }

void Running::Push(Sequence sequence) {
  sequence.Frame_.promise().Running_ = this;
  Stack_.push_back(std::move(sequence));
}

void Running::WaitFor(Clock clock, double seconds) {
  // Remembering the frame makes a wait last at least until the next one, even for zero or negative
  // seconds.
  WaitFrame_ = Time::FrameCount();
  WaitClock_ = clock;
  WaitEnd_ = Read(clock) + seconds - ClockSlack;
}

void Running::WaitUntil(std::function<bool()> condition) {
  WaitFor(Clock::None, 0);
  Condition_ = std::move(condition);
}

bool Running::IsWaitOver() const {
  if (Time::FrameCount() == WaitFrame_) return false;
  // Written as a negated comparison so that a NaN length ends the wait instead of holding it
  // forever.
  if (WaitClock_ != Clock::None) return !(Read(WaitClock_) < WaitEnd_);
  return !Condition_ || Condition_();
}

void Running::Poll() {
  if (IsOver) return;
  bool is_due = false;
  IsInside_ = true;  // the condition lives in the frames, and may stop the sequence
  try {
    is_due = IsWaitOver();
  } catch (const std::exception& error) {
    ReportFault(Owner_.Get(), error);
    IsOver = true;
  }
  IsInside_ = false;
  // A condition that stopped its own sequence could only set IsOver; the frames are destroyed
  // here, once it has returned.
  if (IsOver) return Stop();
  if (is_due) Resume();
}

void Running::Resume() {
  Condition_ = nullptr;
  IsInside_ = true;
  while (!IsOver) {
    const size_t depth = Stack_.size();
    // A copy of the handle, because a nested push may reallocate Stack_ during the resume.
    const Sequence::Frame frame = Stack_.back().Frame_;
    frame.resume();
    if (Stack_.size() > depth) continue;  // it has begun a nested sequence
    if (!frame.done()) break;

    // Copied before the pop, which destroys the promise that holds it. An error in a nested
    // sequence ends the whole stack; the sequence awaiting it does not get to catch it.
    const std::exception_ptr error = frame.promise().Error_;
    if (error) Guarded(Owner_.Get(), [&error] { std::rethrow_exception(error); });
    Stack_.pop_back();
    if (error || Stack_.empty()) IsOver = true;
  }
  IsInside_ = false;
  if (IsOver) Stop();
}

void Running::Stop() {
  IsOver = true;
  if (IsInside_) return;
  IsInside_ = true;  // a local's destructor may stop it again
  Condition_ = nullptr;
  while (!Stack_.empty()) Stack_.pop_back();
  IsInside_ = false;
}

}  // namespace detail

bool SequenceHandle::IsRunning() const {
  const auto running = Running_.lock();
  return running && !running->IsOver;
}

void SequenceHandle::Stop() const {
  // The locked pointer keeps the Running alive while destructors in its frames run.
  if (const auto running = Running_.lock()) running->Stop();
}

Sequence::~Sequence() {
  if (Frame_) Frame_.destroy();
}

using Promise = Sequence::promise_type;
using Clock = detail::Running::Clock;

Promise::Wait Promise::await_transform(NextFrame) {
  Running_->WaitFor(Clock::None, 0);
  return {};
}

Promise::Wait Promise::await_transform(Seconds seconds) {
  Running_->WaitFor(Clock::Game, seconds.Length);
  return {};
}

Promise::Wait Promise::await_transform(RealSeconds seconds) {
  Running_->WaitFor(Clock::Real, seconds.Length);
  return {};
}

Promise::Wait Promise::await_transform(Until until) {
  // A stopped sequence suspends here without asking the condition, which lets Resume destroy it.
  if (Running_->IsOver) return {};
  // Goes on without suspending when the condition holds, unless asking it stopped this sequence.
  if (until.Condition()) return {.IsOver = !Running_->IsOver};
  Running_->WaitUntil(std::move(until.Condition));
  return {};
}

Promise::Wait Promise::await_transform(Sequence nested) {
  // Suspends the outer sequence; Resume sees the deeper stack and steps the nested one straight
  // away.
  Running_->Push(std::move(nested));
  return {};
}

Promise::Wait Promise::await_transform(SequenceHandle other) {
  // An empty handle counts as ended, so awaiting it does not wait.
  return await_transform(Until([other = std::move(other)] { return !other.IsRunning(); }));
}

Promise::Wait Promise::await_transform(std::shared_ptr<const Operation> operation) {
  return await_transform(
      Until([operation = std::move(operation)] { return !operation || operation->IsDone(); }));
}

}  // namespace engine
