#pragma once

#include "engine/render/renderer.h"
#include "game/frame/view/qv_additional_camera_data.h"

namespace game {

/// Lets the main camera draw the mirror only while the glass is in view. It writes the switch only when that
/// changes, so a mirror that a level has switched off stays off until it has left the view and come back.
class MirrorBecameVisible : public engine::Component {
 public:
  static void Describe(engine::Fields<MirrorBecameVisible>& fields);

 private:
  void OnStart() override;
  void OnUpdate() override;

  bool IsSetup() const { return static_cast<bool>(QVAdditionalCamera_); }
  void Setup();
  void SetVisible(bool is_visible);

  Ref<Object> TargetMirrorObject_;
  Ref<QVAdditionalCameraData> QVAdditionalCamera_;
  Ref<engine::Renderer> TargetMirrorRenderer_;
  bool IsVisible_ = false;
};

}  // namespace game
