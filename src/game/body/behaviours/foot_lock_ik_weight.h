#pragma once

#include "engine/animation/state_behaviour.h"
#include "game/body/ik/ik_manager.h"

namespace game {

/// Pins the feet to the floor while curves of the animation say so, in states that would let them slide.
class FootLockIKWeight : public engine::StateBehaviour {
 public:
  enum class SetValueOperation { None, AlwaysZero, MotionCurve };

  /// The curves, as the foot-lock locator carries them.
  struct LocatorValues {
    float LeftPositionWeight = 0, LeftRotationWeight = 0;
    float RightPositionWeight = 0, RightRotationWeight = 0;
  };

  static void Describe(engine::Fields<FootLockIKWeight>& fields);

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int32_t layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int32_t layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int32_t layer) override;

 private:
  LocatorValues ReadLocator() const;
  /// Calls `visit(wanted, weight, lock)` for each effector weight that has an operation. `lock()` puts that
  /// value of the effector where the foot last was.
  template <class Visitor>
  void ForEachWeight(Visitor visit) const;

  bool Mirror_ = false;  ///< Each foot follows the other's curves.
  SetValueOperation OperationLeftFootPositionWeight_{}, OperationLeftFootRotationWeight_{};
  SetValueOperation OperationRightFootPositionWeight_{}, OperationRightFootRotationWeight_{};
  bool IsFixWeight_ = true;  ///< A free foot locks all at once, when its curve reaches 1.

  Ref<IKManager> IK_;
};

}  // namespace game
