// The actions with which level logic drives the battle.
#pragma once

#include <string>

#include "engine/fsm/fsm_action.h"
#include "game/stage/battle/phantom_battle_manager.h"

namespace game {

/// Starts the first phase.
class PhantomBattleStartEvent : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<PhantomBattleStartEvent>& fields);

 private:
  void Act() override;

  Ref<PhantomBattleManager> Manager_;
};

/// Ends a phase, which deactivates that phase's machines, and starts the next.
class PhantomBattleSetSuccess : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<PhantomBattleSetSuccess>& fields);

 private:
  void Act() override;

  Ref<PhantomBattleManager> Manager_;
  int32_t EventPhase_ = 0;
};

/// Pauses or resumes a phase's timeline, and tags it so that a sync outlasts the pause.
class PausePhantomBattle : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<PausePhantomBattle>& fields);

 private:
  void Act() override;

  engine::FsmObject TimelineObject_;
  engine::FsmBool PauseFlag_ = true;
};

/// Tests whether an animator is, at this moment, within a window of one state's present loop.
class PhantomBattleCheckStateTiming : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<PhantomBattleCheckStateTiming>& fields);

 private:
  void OnInitialize() override { StateNameHash_ = engine::StringToHash(StateName_); }
  void Act() override { Send(IsInTime() ? SucceededEvent_ : FailedEvent_); }

  bool IsInTime() const;

  engine::FsmObject AnimatorObject_;
  int32_t LayerNo_ = 0;
  std::string StateName_;
  float SuccessStateNormalizedTimeStart_ = 0;  // both ends count
  float SuccessStateNormalizedTimeEnd_ = 1;
  engine::FsmEvent SucceededEvent_, FailedEvent_;

  int32_t StateNameHash_ = 0;
};

/// Takes a fighter onto a locator at an even speed, and finishes when it is there.
class PhantomBattleMoveToLocator : public engine::FsmAction {
 public:
  static void Describe(engine::Fields<PhantomBattleMoveToLocator>& fields);

 private:
  void OnEnter() override;
  void OnUpdate() override;

  engine::FsmObject ActionControllerObject_;
  engine::FsmObject LocatorObject_;
  engine::FsmFloat Velocity_ = 1.0f;  // metres a second

  Ref<PhantomBattle_ActionController> Controller_;
};

}  // namespace game
