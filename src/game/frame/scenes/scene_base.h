#pragma once

#include "game/frame/prelude.h"
#include "game/frame/scenes/scene_delivery_data.h"

namespace game {

/// The root of a scene. It brings up the framework if there is none, and starts its scene once that is ready.
class SceneBase : public engine::Component {
 protected:
  /// The scene's own start. `deliver_data` may be null.
  virtual engine::Sequence OnStart(std::shared_ptr<SceneDeliveryData> deliver_data);

 private:
  void OnCreate() override;
  void OnStart() override { Run(CoStart()); }

  engine::Sequence CoStart();
};

/// The root of the first scene: it only leads on to the scene "Game".
class BootScene : public SceneBase {
 public:
  static void Describe(engine::Fields<BootScene>& fields);

 private:
  engine::Sequence OnStart(std::shared_ptr<SceneDeliveryData> deliver_data) override;

  std::string NextSceneName_;
};

}  // namespace game
