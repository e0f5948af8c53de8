/*
 * Turns pointer activity, head gestures and hand gestures into state machine events.
 * SetPointerEvent subscribes to a trigger in Act and unsubscribes in OnExit, while the two waiting
 * actions poll the player's gesture result on each update and finish once they have sent an
 * answer. Without a player the waiting actions simply go on waiting.
 */
#include "game/player/scripting/input_actions.h"

#include <utility>

#include "game/player/scripting/player_functions.h"

namespace game {

void SetPointerEvent::Describe(engine::Fields<SetPointerEvent>& fields) {
  fields.Add("Trigger", &SetPointerEvent::Trigger_);
  fields.Add("EnterEvent", &SetPointerEvent::EnterEvent_);
  fields.Add("ExitEvent", &SetPointerEvent::ExitEvent_);
  fields.Add("InvokeEvent", &SetPointerEvent::InvokeEvent_);
}

// Act and OnExit both go through here so that the timings and listeners removed are the same ones
// that were added. A new event needs its line here only.
template <class Change>
void SetPointerEvent::ForEachListener(Change change) {
  using Timing = PointerEventTrigger::EventTiming;
  if (EnterEvent_) change(Timing::PointerEnter, {this, &SetPointerEvent::EnterAction});
  if (ExitEvent_) change(Timing::PointerExit, {this, &SetPointerEvent::ExitAction});
  if (InvokeEvent_) change(Timing::Invoke, {this, &SetPointerEvent::InvokeAction});
}

void SetPointerEvent::Act() {
  if (!Trigger_.Value()) return;
  // Kept for OnExit, which must unsubscribe from this very trigger even if the Trigger variable
  // names another object by then.
  TargetTrigger_ = Trigger_.Find<PointerEventTrigger>();
  if (!TargetTrigger_)
    return Log::Warning("{0}にはPointerEventTriggerがありません", Trigger_.Value()->Name());
  ForEachListener([this](auto timing, const engine::Callback<>& listener) {
    TargetTrigger_->AddAction(timing, listener);
  });
}

void SetPointerEvent::OnExit() {
  // Empties the member before removing, so a further exit does nothing. It is null already if Act
  // found no trigger.
  const Ref<PointerEventTrigger> trigger = std::exchange(TargetTrigger_, nullptr);
  if (!trigger) return;
  ForEachListener([trigger](auto timing, const engine::Callback<>& listener) {
    trigger->RemoveAction(timing, listener);
  });
}

void WaitPlayerGesture::Describe(engine::Fields<WaitPlayerGesture>& fields) {
  fields.Add("YesEvent", &WaitPlayerGesture::YesEvent_);
  fields.Add("NoEvent", &WaitPlayerGesture::NoEvent_);
}

void WaitPlayerGesture::OnUpdate() {
  if (!Player::IsExists()) return;
  const PlayerHeadGesture::Result result = Player::Instance()->HeadGestureResult();
  if (result == PlayerHeadGesture::Result::Yes) Answer(YesEvent_);
  if (result == PlayerHeadGesture::Result::No) Answer(NoEvent_);
}

void WaitPlayerGesture::Answer(const engine::FsmEvent& event) {
  // Returning before Finish keeps the action waiting. With only YesEvent set, a No result passes
  // by and a later Yes still answers.
  if (!event) return;
  Send(event);
  Finish();
}

void WaitPlayerHandShakeGesture::Describe(engine::Fields<WaitPlayerHandShakeGesture>& fields) {
  fields.Add("YesGestureEvent", &WaitPlayerHandShakeGesture::YesGestureEvent_);
  fields.Add("NoGestureEvent", &WaitPlayerHandShakeGesture::NoGestureEvent_);
  fields.Add("Timeout", &WaitPlayerHandShakeGesture::Timeout_);
}

void WaitPlayerHandShakeGesture::OnEnter() {
  if (const auto gesture = FindPlayerHandGesture()) gesture->SetWaitingGesture(true);
  ElapsedTime_ = 0;
}

void WaitPlayerHandShakeGesture::OnUpdate() {
  if (!Player::IsExists()) return;
  const bool has_called = Player::Instance()->HandGestureResult() == PlayerHandGesture::Result::Shake;
  ElapsedTime_ += Time::Delta();
  // The gesture outranks the timeout: if both fall in one frame, YesGestureEvent is sent. With a
  // Timeout of 5, the action waits at 4.9 seconds and sends NoGestureEvent in the first frame that
  // reaches 5. A negative Timeout waits without limit, just as 0 does.
  if (!has_called && (Timeout_ <= 0 || ElapsedTime_ < Timeout_)) return;
  Send(has_called ? YesGestureEvent_ : NoGestureEvent_);
  Finish();
}

void WaitPlayerHandShakeGesture::OnExit() {
  if (const auto gesture = FindPlayerHandGesture()) gesture->SetWaitingGesture(false);
}

}  // namespace game
