#pragma once

#include "engine/render/renderer.h"
#include "game/frame/prelude.h"

namespace game {

/// Keeps a renderer's light-probe anchor at an offset from the middle of its bounds.
class ProbeAnchorOffsetController : public engine::Component {
 public:
  static void Describe(engine::Fields<ProbeAnchorOffsetController>& fields);

 private:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  Vector3 Offset_;  // along the world's axes
  Ref<engine::Renderer> CachedRenderer_;
  Ref<Object> AnchorTransform_;
};

}  // namespace game
