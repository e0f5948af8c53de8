#pragma once

#include "game/flow/areas/game_manager.h"
#include "game/frame/scenes/scene_base.h"

namespace game {

/// The root of the scene "Game": it adds the monitor room and enters the first area.
class GameScene : public SceneBase {
 public:
  static void Describe(engine::Fields<GameScene>& fields);

 private:
  engine::Sequence OnStart(std::shared_ptr<SceneDeliveryData> deliver_data) override;

  Ref<GameManager> GameManager_;
};

}  // namespace game
