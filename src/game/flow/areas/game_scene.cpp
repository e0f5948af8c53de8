/*
 * Starts play from the delivered data: once the monitor room is added, the first area is looked up
 * in the area table and handed to the game manager's area change.
 */
#include "game/flow/areas/game_scene.h"

#include "game/frame/scenes/scene_controller.h"

namespace game {

void GameScene::Describe(engine::Fields<GameScene>& fields) {
  fields.Add("_GameManager", &GameScene::GameManager_).Required();
}

engine::Sequence GameScene::OnStart(std::shared_ptr<SceneDeliveryData> deliver_data) {
  const auto first = std::dynamic_pointer_cast<GameSceneDeliveryData>(deliver_data);
  // Missing data, or data of another type, gives null here, and then nothing is loaded.
  if (!first) co_return;
  co_await SceneController::AddSceneAsync("MonitorRoom");

  if (const AreaSO::Data* const area = GameManager_->GetAreaManager()->GetAreaData(first->AreaName)) {
    GameManager_->ChangeArea(area->Id, area->SceneName, Color::Black, nullptr, true, "");
  } else {
    Log::Error("不明なエリア名です : {0}", first->AreaName);
  }
}

}  // namespace game
