#pragma once

#include "engine/render/light.h"

namespace game {

/// Marks a light that is meant to cast the shadows.
class CastShadowLightAdditionalData : public engine::Component {
 public:
  /// Whether the light on this object can.
  bool IsValid() const {
    const auto* light = Owner().GetComponent<engine::Light>();
    return light && light->Type() != engine::LightType::Spot && light->HasShadows();
  }
};

}  // namespace game
