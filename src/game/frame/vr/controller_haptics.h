#pragma once

#include "engine/fsm/fsm_action.h"

namespace game {

/// Vibrates the controller and finishes at once. Before the headset is up it waits for it.
class ControllerHaptics : public engine::FsmAction {
 public:
  static void Describe(engine::Fields<ControllerHaptics>& fields);

 private:
  void OnEnter() override;
  void OnUpdate() override { TrySend(); }
  bool TrySend();

  engine::FsmFloat VibrationTime_ = 1;  // seconds
};

}  // namespace game
