/*
 * Passes scene loads, unloads and lookups on to the engine and its current world. The only state
 * is the delivery data, which a replacing load stores here for the root of the next scene to read.
 * Adding or unloading a scene leaves it untouched.
 */
#include "game/frame/scenes/scene_controller.h"

#include <algorithm>

namespace game {

using engine::Scene;
using engine::World;

void SceneController::LoadSceneAsync(std::string scene_name,
                                     std::shared_ptr<SceneDeliveryData> deliver_data) {
  // Stored before the load begins, so it is in place however soon the new root asks. A null clears
  // what the previous load left.
  DeliveryData_ = std::move(deliver_data);
  // The engine sees the load through, also after the scene that asked for it is gone.
  engine::LoadScene(std::move(scene_name), engine::LoadMode::Single);
}

std::shared_ptr<engine::SceneLoad> SceneController::AddSceneAsync(std::string scene_name) {
  return engine::LoadScene(std::move(scene_name), engine::LoadMode::Additive);
}

std::shared_ptr<engine::Operation> SceneController::UnloadSceneAsync(std::string_view scene_name) {
  // If several open scenes share the name, only the one that GetSceneByName picks is unloaded.
  return UnloadSceneAsync(GetSceneByName(scene_name));
}

std::shared_ptr<engine::Operation> SceneController::UnloadSceneAsync(Ref<Scene> scene) {
  return engine::UnloadScene(scene);
}

Ref<Scene> SceneController::GetSceneByName(std::string_view scene_name) {
  return World::Current().FindScene(scene_name);
}

Ref<Scene> SceneController::GetActiveScene() { return World::Current().ActiveScene(); }

void SceneController::SetActiveScene(Scene& scene) { World::Current().SetActiveScene(scene); }

// Checks each scene of that name, so a copy still loading does not hide a loaded one.
bool SceneController::IsSceneLoaded(std::string_view scene_name) {
  return std::ranges::any_of(World::Current().Scenes(), [scene_name](const Ref<Scene>& scene) {
    return scene->IsLoaded() && scene->Name() == scene_name;
  });
}

}  // namespace game
