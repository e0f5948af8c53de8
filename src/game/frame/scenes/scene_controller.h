#pragma once

#include "engine/assets/scenes.h"
#include "game/frame/scenes/scene_delivery_data.h"
#include "game/frame/singleton_component.h"

namespace game {

/// Loads, adds and unloads scenes, and carries the hand-over data from one to the next.
class SceneController : public SingletonComponent<SceneController> {
 public:
  /// Stays set until the next LoadSceneAsync.
  const std::shared_ptr<SceneDeliveryData>& DeliveryData() const { return DeliveryData_; }
  void SetDeliveryData(std::shared_ptr<SceneDeliveryData> data) { DeliveryData_ = std::move(data); }

  /// Replaces every scene.
  void LoadSceneAsync(std::string scene_name, std::shared_ptr<SceneDeliveryData> deliver_data);

  static std::shared_ptr<engine::SceneLoad> AddSceneAsync(std::string scene_name);
  static std::shared_ptr<engine::Operation> UnloadSceneAsync(std::string_view scene_name);
  static std::shared_ptr<engine::Operation> UnloadSceneAsync(Ref<engine::Scene> scene);

  /// The earliest open scene of that name, loaded or not.
  static Ref<engine::Scene> GetSceneByName(std::string_view scene_name);
  static Ref<engine::Scene> GetActiveScene();
  static void SetActiveScene(engine::Scene& scene);
  static bool IsSceneLoaded(std::string_view scene_name);

  /// The first T on a top-level object of a loaded scene. Children are not searched.
  template <class T>
  static Ref<T> FindComponent(Ref<engine::Scene> scene) {
    return scene && scene->IsLoaded() ? scene->FindOnRoots<T>() : nullptr;
  }
  template <class T>
  static Ref<T> FindComponent(std::string_view scene_name) {
    return FindComponent<T>(GetSceneByName(scene_name));
  }

 private:
  std::shared_ptr<SceneDeliveryData> DeliveryData_;
};

}  // namespace game
