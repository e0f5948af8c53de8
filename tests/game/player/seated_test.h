#pragma once

#include <gmock/gmock.h>

#include "engine/fsm/level_fsm.h"
#include "game/frame/framework.h"
#include "support/pointing.h"

namespace test {

using Mask = game::Player::FunctionMask;

/// Only a neck to face.
class StandInPartner : public engine::Component, public game::Character {
  void OnCreate() override {
    game::ReferenceResolver::Register(game::ReferenceResolver::Type::Partner, this);
  }

  engine::Ref<engine::Animator> GetCharacterAnimator() override { return nullptr; }
  engine::Ref<engine::Object> GetLookTransform() override { return Owner(); }
  engine::Ref<game::MeshRoot> GetMeshRoot() override { return nullptr; }
  engine::Ref<game::SkeletonRoot> GetSkeletonRoot() override { return nullptr; }
};

/// The real player, with a partner straight ahead and a pointable target on either side.
class SeatedTest : public testing::Test {
 protected:
  SeatedTest() {
    Game.Register<StandInPartner>().Load(R"(
- {name: Partner, position: [0, 1.15, 2], components: [StandInPartner]}
- {name: A, position: [-2, 1, 3], components: [BoxCollider: {size: 0.3}, PointerEventTrigger]}
- {name: B, position: [2, 1, 3], components: [BoxCollider: {size: 0.3}, PointerEventTrigger]}
)");
    Player = SeatPlayer(Game);
  }

  /// A running machine with these states, in a scene with a pointable "Button".
  engine::Ref<engine::LevelFsm> StartMachine(std::string_view states) {
    Game.Load(std::string(R"(
- {name: Button, position: [0, 2, 3], components: [BoxCollider: {size: 0.3}, PointerEventTrigger]}
- name: Logic
  components:
  - LevelFsm:
     states:)") +
              std::string(states));
    Game.Step();
    return Game.Find<engine::LevelFsm>("Logic");
  }

  static bool IsPaused() { return game::Framework::Instance()->IsPause(); }

  TestGame Game;
  User Wearer{Game};
  engine::Ref<game::Player> Player;
};

}  // namespace test
