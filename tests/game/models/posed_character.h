#pragma once

#include "engine/animation/animator.h"
#include "support/matchers.h"
#include "support/test_game.h"

namespace test {

/// A character at the origin with nothing but its animator.
struct PosedCharacter {
  explicit PosedCharacter(std::string_view model = "Lirra",
                          std::string_view controller = "Partner/LirraController") {
    Game.Load(engine::Format(R"(
- name: Character
  children:
    - name: Model
      template: Models/{0}.glb
      components:
        - Animator:
            controller: {1}
)",
                             model, controller));
    Animator = Game.Find<engine::Animator>("Character/Model");
    Game.Step();
  }

  engine::Vector3 At(std::string_view bone) const { return Game.Find(bone)->Position(); }

  /// Steps until `state` plays on its own.
  [[nodiscard]] bool Reaches(std::string_view state, int layer = 0) {
    return Game.RunUntil([&] {
      return !Animator->IsInTransition(layer) && Animator->GetCurrentStateInfo(layer).IsName(state);
    });
  }

  /// Steps until `state` has played for `seconds`.
  [[nodiscard]] bool Plays(std::string_view state, float seconds) {
    return Game.RunUntil([&] {
      const engine::AnimatorStateInfo info = Animator->GetCurrentStateInfo(0);
      return info.IsName(state) && info.NormalizedTime * info.Length >= seconds;
    });
  }

  TestGame Game;
  engine::Ref<engine::Animator> Animator;
};

}  // namespace test
