/*
 * Starts a scene in two steps: creation makes sure that a framework has been set up, then a
 * sequence waits until it is initialized and calls the scene's own OnStart with the delivery data.
 * The boot scene uses that hook to load "Game", handing over its configured area id.
 */
#include "game/frame/scenes/scene_base.h"

#include "engine/assets/assets.h"
#include "game/frame/framework.h"
#include "game/frame/scenes/scene_controller.h"

namespace game {

void SceneBase::OnCreate() {
  if (Framework::IsExists()) return;
  if (const auto framework = engine::Load<engine::Template>("System/Framework")) framework->Instantiate();
}

engine::Sequence SceneBase::CoStart() {
  co_await engine::Until([] { return Framework::Instance()->IsInitialized(); });
  // Fetched after the wait, so data set in the meantime still counts.
  co_await OnStart(SceneController::Instance()->DeliveryData());
}

engine::Sequence SceneBase::OnStart(std::shared_ptr<SceneDeliveryData> /*deliver_data*/) { co_return; }

void BootScene::Describe(engine::Fields<BootScene>& fields) {
  fields.Add("NextSceneName", &BootScene::NextSceneName_).Note("the first area's id, not a scene's name");
}

engine::Sequence BootScene::OnStart(std::shared_ptr<SceneDeliveryData> /*deliver_data*/) {
  SceneController::Instance()->LoadSceneAsync("Game",
                                              std::make_shared<GameSceneDeliveryData>(NextSceneName_));
  co_return;
}

}  // namespace game
