#pragma once

#include <memory>
#include <span>

#include "engine/animation/playback/layer_player.h"
#include "engine/animation/state_behaviour.h"

namespace engine {

/// Keeps one animator's copies of its states' behaviours, and gives them their steps.
class BehaviourRunner {
 public:
  void Run(Animator& animator, std::span<const StateNotice> notices);
  /// Exits every behaviour that has entered, and runs none ever after. A behaviour may cause this.
  void Stop(Animator& animator);
  bool IsStopped() const { return IsStopped_; }

 private:
  /// The behaviours of one state. A state that fades into itself has two sets at work.
  struct Set {
    StateNotice Last;
    size_t Entered = 0;  ///< How many of the behaviours are inside the state.
    std::vector<std::unique_ptr<StateBehaviour>> Behaviours;
  };

  Set& FreeSet(const AnimatorState& state);
  void Enter(Animator& animator, Set& set);
  void Update(Animator& animator, const Set& set) const;
  static void Exit(Animator& animator, Set& set);

  std::vector<Set> Sets_;
  bool IsStopped_ = false;
};

}  // namespace engine
