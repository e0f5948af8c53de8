// Small actions on objects and variables.
#pragma once

#include <vector>

#include "engine/fsm/fsm_action.h"
#include "game/frame/prelude.h"

namespace game {

/// Sends one of two events by an object's own active flag, whatever its parents' are.
class SceneObjectIsActive : public engine::RepeatableAction {
 public:
  static void Describe(engine::Fields<SceneObjectIsActive>& fields);

 private:
  void Act() override;

  engine::FsmObject TargetSceneObject_;
  engine::FsmEvent TrueEvent_, FalseEvent_;
};

/// Switches objects on or off. Those that it switches on first take SyncObject's local pose and scale.
class AdvancedActivateSceneObject : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<AdvancedActivateSceneObject>& fields);

 private:
  void Act() override;

  bool Activate_ = true;
  std::vector<Ref<Object>> Objects_;
  Ref<Object> SyncObject_;
};

/// Draws a flag by the weights of false and true.
class AdvancedRandomBool : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<AdvancedRandomBool>& fields);

 private:
  void Act() override;

  std::vector<engine::FsmFloat> Weights_{1, 1};
  engine::FsmBool StoreResult_;
};

/// Never finishes, so its state waits for an event.
class ClearSceneUpdate : public engine::FsmAction {};

}  // namespace game
