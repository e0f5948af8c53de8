/*
 * Sets the depth texture mode of a camera on creation and whenever SetEnabled() is called, and
 * logs the change with the camera's name. Enabled_ gives only the starting state, as SetEnabled()
 * does not write it back.
 */
#include "game/frame/view/depth_texture_controller.h"

namespace game {

void DepthTextureController::Describe(engine::Fields<DepthTextureController>& fields) {
  fields.Add("_TargetCamera", &DepthTextureController::TargetCamera_).Note("its own object's when left out");
  fields.Add("_Enabled", &DepthTextureController::Enabled_);
}

void DepthTextureController::SetEnabled(bool enabled) {
  if (!TargetCamera_) return;
  TargetCamera_->SetDepthTextureMode(enabled ? engine::DepthTextureMode::Depth
                                             : engine::DepthTextureMode::None);
  Log::Info(enabled ? "{0} の DepthTexture を有効にしました" : "{0} の DepthTexture を無効にしました",
            TargetCamera_->Name());
}

void DepthTextureController::OnCreate() {
  // Has to come before SetEnabled(), which silently does nothing without a camera.
  if (!TargetCamera_) TargetCamera_ = Owner().GetComponent<engine::Camera>();
  SetEnabled(Enabled_);
}

}  // namespace game
