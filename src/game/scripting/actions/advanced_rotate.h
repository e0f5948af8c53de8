#pragma once

#include "engine/fsm/fsm_action.h"
#include "game/frame/prelude.h"
#include "game/scripting/actions/space.h"

namespace game {

/// Turns an object by an angle, at once or evenly over a time. If the object is missing or is destroyed on
/// the way, the action finishes without its event.
class AdvancedRotate : public engine::FsmAction {
 public:
  static void Describe(engine::Fields<AdvancedRotate>& fields);

 private:
  void OnEnter() override;
  void OnUpdate() override;
  void FinishTurn();

  engine::FsmObject Target_;
  engine::FsmVector3 RotateAxis_;
  engine::FsmFloat RotateAngle_;
  engine::FsmFloat RotateTime_;
  Space Space_ = Space::Self;
  engine::FsmEvent FinishedEvent_;

  Ref<Object> TargetObject_;
  Quaternion EndRotation_;  // local
  float RotateStep_ = 0;    // degrees a second
  float ElapsedTime_ = 0;
};

}  // namespace game
