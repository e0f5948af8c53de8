/*
 * Lets a state machine switch the vignette and the depth texture of the player's view. The
 * vignette action acts on the camera rig that is ready at that moment, while the depth action can
 * stay unfinished over several updates until its target exists.
 */
#include "game/stage/effects/effect_actions.h"

#include "game/frame/view/depth_texture_controller.h"
#include "game/frame/vr/platform_utils.h"
#include "game/stage/effects/ready_camera_rig.h"

namespace game {

void EnableVignetteEffect::Describe(engine::Fields<EnableVignetteEffect>& fields) {
  fields.Add("EnableFlag", &EnableVignetteEffect::EnableFlag_);
  fields.Add("Color", &EnableVignetteEffect::Color_);
  fields.Add("Range", &EnableVignetteEffect::Range_);
  fields.Add("Power", &EnableVignetteEffect::Power_);
  fields.Shorthand("EnableFlag");
}

void EnableVignetteEffect::Act() {
  const Ref<CameraRig> rig = ReadyCameraRig();
  // Without a rig the request is dropped; nothing here keeps it for later.
  if (!rig) return;
  rig->EnableVignette(EnableFlag_.Value());
  if (EnableFlag_.Value()) rig->SetVignetteParam(Color_.Value(), Range_.Value(), Power_.Value());
}

void EnableDepthTexture::Describe(engine::Fields<EnableDepthTexture>& fields) {
  fields.Add("EnabledForPS4", &EnableDepthTexture::EnabledForPS4_);
}

void EnableDepthTexture::OnUpdate() {
  if (PlatformUtils::IsPS4()) {
    const engine::Camera* const camera = engine::Camera::Main();
    auto* const depth = camera ? camera->Owner().GetComponent<DepthTextureController>() : nullptr;
    // Returning before Finish keeps the action running, so the next update looks for the camera
    // and its controller again.
    if (!depth) return;
    depth->SetEnabled(EnabledForPS4_.Value());
  }
  Finish();
}

}  // namespace game
