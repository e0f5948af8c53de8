#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/shogi/acting/actions.h"

namespace game::DobutsuShogi {

/// What an acting character does in one animation state: timed actions, and then the parameters that lead the
/// controller on to the next command's state.
class Command {
 public:
  static constexpr int32_t HashAnyState = 0;

  Command(std::string name, int32_t state_hash) : Name_(std::move(name)), StateHash_(state_hash) {}

  /// For diagnostics.
  const std::string& Name() const { return Name_; }
  bool IsFinished() const;

  /// `time` is seconds since the state began. Actions that are due together run from the last to the first.
  template <std::derived_from<IAction> Action>
  Command& AddAction(float time, Action action) {
    Actions_.emplace_back(time, std::make_unique<Action>(std::move(action)));
    return *this;
  }
  Command& AddTransitionTriggerParam(engine::ParameterId id);
  Command& AddTransitionBoolParam(engine::ParameterId id, bool value);
  Command& AddTransitionFloatParam(engine::ParameterId id, float value);

  /// Does what is due, if `state` is the one that it waits for.
  void Step(engine::Animator& animator, const engine::AnimatorStateInfo& state);

 private:
  std::string Name_;
  int32_t StateHash_;
  std::vector<std::pair<float, std::unique_ptr<IAction>>> Actions_;
  std::vector<engine::ParameterId> TransitionTriggerParams_;
  std::vector<std::pair<engine::ParameterId, bool>> TransitionBoolParams_;
  std::vector<std::pair<engine::ParameterId, float>> TransitionFloatParams_;
};

}  // namespace game::DobutsuShogi
