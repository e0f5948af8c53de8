// The actions that know nothing of the game.
#pragma once

#include "engine/fsm/fsm_action.h"
#include "engine/fsm/level_fsm.h"
#include "engine/scene/event.h"

namespace engine::fsm {

/// Waits for some seconds of game time.
class Wait : public FsmAction {
 public:
  static void Describe(Fields<Wait>& fields);

 private:
  void OnEnter() override;
  void OnUpdate() override;
  void FinishIfDue();

  FsmFloat Seconds_ = 1;
  FsmEvent Then_;
  double Elapsed_ = 0;
};

/// Sends an event to every machine on an object, or to its own machine.
class SendEvent : public InstantAction {
 public:
  static void Describe(Fields<SendEvent>& fields);

 private:
  void Act() override;

  FsmString Event_;
  FsmObject To_;
};

/// Switches an object on or off.
class ActivateObject : public InstantAction {
 public:
  static void Describe(Fields<ActivateObject>& fields);

 private:
  void Act() override;

  FsmObject Object_;
  FsmBool Active_ = true;
};

/// Calls handlers of objects and components.
class CallHandler : public InstantAction {
 public:
  static void Describe(Fields<CallHandler>& fields);

 private:
  void Act() override { Calls_(); }

  Event<> Calls_;
};

/// Keeps an object turning about its own axes until the state is left.
class RotateObject : public FsmAction {
 public:
  static void Describe(Fields<RotateObject>& fields);

 private:
  void OnUpdate() override;

  FsmObject Object_;
  FsmVector3 DegreesPerSecond_;
};

}  // namespace engine::fsm
