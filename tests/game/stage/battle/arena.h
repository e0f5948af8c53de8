#pragma once

#include "engine/timeline/playable_director.h"
#include "game/stage/battle/phantom.h"
#include "support/test_game.h"

namespace test {

/// The phantom at the origin, in its battle controller, and "Mark" 4 m to its right and facing left.
/// `level` adds objects to the same scene.
inline void LoadArena(TestGame& game, std::string_view level) {
  game.Load(R"(
- name: Phantom
  template: Phantom/Phantom
  components: [Animator: {controller: Phantom/BattleController}]
- {name: Mark, position: [4, 0, 0], rotation: [0, -90, 0]}
)" + std::string(level));
}

}  // namespace test
