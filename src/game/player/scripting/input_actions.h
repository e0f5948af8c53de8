// The actions through which level logic hears the player.
#pragma once

#include "engine/fsm/fsm_action.h"
#include "game/player/pointer/pointer_event_trigger.h"

namespace game {

/// Turns what the pointer does to an object into events. It finishes at once, and listens until its state is
/// left.
class SetPointerEvent : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<SetPointerEvent>& fields);

 private:
  void Act() override;
  void OnExit() override;

  void EnterAction() { Send(EnterEvent_); }
  void ExitAction() { Send(ExitEvent_); }
  void InvokeAction() { Send(InvokeEvent_); }
  /// Calls `change(timing, listener)` for each event that is set.
  template <class Change>
  void ForEachListener(Change change);

  engine::FsmObject Trigger_;
  engine::FsmEvent EnterEvent_;
  engine::FsmEvent ExitEvent_;
  engine::FsmEvent InvokeEvent_;

  Ref<PointerEventTrigger> TargetTrigger_;
};

/// Waits for a nod or a shake of the head. An answer whose event is not set is ignored.
class WaitPlayerGesture : public engine::FsmAction {
 public:
  static void Describe(engine::Fields<WaitPlayerGesture>& fields);

 private:
  void OnUpdate() override;
  void Answer(const engine::FsmEvent& event);

  engine::FsmEvent YesEvent_;
  engine::FsmEvent NoEvent_;
};

/// Waits for the player to shake both hands.
class WaitPlayerHandShakeGesture : public engine::FsmAction {
 public:
  static void Describe(engine::Fields<WaitPlayerHandShakeGesture>& fields);

 private:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

  engine::FsmEvent YesGestureEvent_;
  engine::FsmEvent NoGestureEvent_;
  float Timeout_ = 0;  // seconds of game time; 0 waits without limit

  float ElapsedTime_ = 0;
};

}  // namespace game
