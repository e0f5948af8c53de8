#pragma once

#include "engine/animation/state_behaviour.h"
#include "game/frame/prelude.h"

namespace game {

/// On a short-move state: carries the character along two curves to the pose that ShortLocomotionAgent named.
class ShortLocomotionMoveCurve : public engine::StateBehaviour {
 public:
  enum class TurnDirection { Any, Left, Right };

  static void Describe(engine::Fields<ShortLocomotionMoveCurve>& fields);

 private:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int32_t layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int32_t layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int32_t layer) override;
  Quaternion RotationAt(float t) const;

  engine::Curve PositionCurve_;
  engine::Curve RotationCurve_;
  float ReachTime_ = 0;  // seconds of the clip
  TurnDirection TurnLimit_ = TurnDirection::Any;

  Ref<Object> OwnerTransform_;
  Vector3 InitialPos_;
  Vector3 TargetPos_;
  Quaternion InitialRot_;
  Quaternion TargetRot_;
  float ElapsedTime_ = 0;
  float Duration_ = 0;   // seconds of game time
  int OpenEntries_ = 0;  // two while the state fades into itself
};

}  // namespace game
