#pragma once

#include "engine/animation/state_behaviour.h"
#include "game/frame/prelude.h"

namespace game {

/// Counts the `MoveByRootMotion` states that an animator is in, since two overlap during a transition.
class MoveByRootMotionCounter : public engine::Component {
 public:
  /// True for the first.
  bool IncrementCount() { return CurrentCount_++ == 0; }
  /// True for the last.
  bool DecrementCount() {
    if (CurrentCount_ == 0) return false;
    return --CurrentCount_ == 0;
  }

 private:
  int32_t CurrentCount_ = 0;
};

/// While its state plays, root motion moves the animator's parent; the animator's object stays at that
/// origin.
class MoveByRootMotion : public engine::StateBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int32_t layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int32_t layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int32_t layer) override;

 private:
  Ref<Object> ParentTransform_;
  Ref<MoveByRootMotionCounter> Counter_;
};

/// Switches root motion on when its state is entered.
class ApplyRootMotion : public engine::StateBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int32_t layer) override;
};

/// Switches root motion off when its state is entered.
class DisapplyRootMotion : public engine::StateBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int32_t layer) override;
};

}  // namespace game
