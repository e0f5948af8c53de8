#pragma once

#include "engine/render/camera.h"
#include "game/frame/prelude.h"

namespace game {

/// Keeps its object's forward axis towards the main camera, turning it about the vertical only.
class Billboard : public engine::Component {
  void OnUpdate() override {
    const engine::Camera* const camera = engine::Camera::Main();
    if (!camera) return;
    const Vector3 eye = camera->Owner().Position();
    Owner().LookAt({eye.x, Owner().Position().y, eye.z});
  }
};

}  // namespace game
