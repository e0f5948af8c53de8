#pragma once

#include <string>

#include "engine/animation/state_behaviour.h"

namespace game {

/// Sets one parameter, of whatever type, at a chosen moment of its state.
class SetAnimatorParameter : public engine::StateBehaviour {
 public:
  enum class ActionTiming { OnStateEnter, OnStateExit, OnGivenTime };

  static void Describe(engine::Fields<SetAnimatorParameter>& fields);

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int32_t layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int32_t layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int32_t layer) override;

 private:
  bool IsWaitingForTime() const { return ActionTiming_ == ActionTiming::OnGivenTime && !IsParamSet_; }
  void SetValue(engine::Animator& animator);

  ActionTiming ActionTiming_ = ActionTiming::OnStateEnter;
  float NormalizedTime_ = 1;  ///< A state that is left before this time sets the value as it ends.
  std::string ParameterName_;
  bool BoolValue_ = false;  ///< Also sets or resets a trigger.
  int32_t IntValue_ = 0;
  float FloatValue_ = 0;
  bool IsParamSet_ = false;
};

/// An author's note on a state.
class AnimatorStateComment : public engine::StateBehaviour {
 public:
  static void Describe(engine::Fields<AnimatorStateComment>& fields) {
    fields.Add("_AnimatorStateComment", &AnimatorStateComment::AnimatorStateComment_);
  }

 private:
  std::string AnimatorStateComment_;
};

}  // namespace game
