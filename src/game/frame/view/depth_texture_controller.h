#pragma once

#include "engine/render/camera.h"
#include "game/frame/prelude.h"

namespace game {

/// Switches a camera's depth texture.
class DepthTextureController : public engine::Component {
 public:
  static void Describe(engine::Fields<DepthTextureController>& fields);

  /// Switches the texture, not this component.
  void SetEnabled(bool enabled);

 private:
  void OnCreate() override;

  Ref<engine::Camera> TargetCamera_;
  bool Enabled_ = true;
};

}  // namespace game
