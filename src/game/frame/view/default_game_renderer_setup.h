#pragma once

#include <optional>

#include "engine/render/pipeline/stock_passes.h"
#include "game/frame/view/passes/camera_fade_pass.h"
#include "game/frame/view/passes/create_shadowmap_pass.h"
#include "game/frame/view/passes/main_point_light_shadow_caster_pass.h"
#include "game/frame/view/passes/mirror_render_pass.h"
#include "game/frame/view/passes/render_overlay_pass.h"
#include "game/frame/view/passes/shadow_mask_setup_pass.h"

namespace game {

class QVAdditionalCameraData;

/// Decides from a camera's QVAdditionalCameraData and the lights in view which passes draw it. They all draw
/// straight into the camera's target.
class DefaultGameRendererSetup : public engine::RendererSetup {
 public:
  static constexpr engine::PropertyId MainLightShadowmap = "_MainLightShadowmapTexture";

  static void Describe(engine::Fields<DefaultGameRendererSetup>& fields);

  void Setup(engine::PassQueue& renderer, const engine::RenderingData& data) override;

 private:
  void Init();
  void EnqueueShadows(engine::PassQueue& renderer, const engine::RenderingData& data, int32_t shadow_level);
  /// All that follows the opaque objects, for a camera with data.
  void EnqueueEffects(engine::PassQueue& renderer, const engine::RenderingData& data,
                      const QVAdditionalCameraData& settings);

  std::shared_ptr<engine::Shader> FadeShader_;
  engine::MainLightShadowCasterPass MainLightShadowCasterPass_;
  MainPointLightShadowCasterPass MainPointLightShadowCasterPass_;
  MainLightShadowMaskSetupPass MainLightShadowMaskSetupPass_;
  MainPointLightShadowMaskSetupPass MainPointLightShadowMaskSetupPass_;
  engine::ForwardSetupPass ForwardSetupPass_;
  CreateShadowmapPass CreateShadowmapPass_;
  engine::BeginXRPass BeginXRPass_;
  engine::LightConstantsPass LightConstantsPass_;
  engine::OpaquePass OpaquePass_;
  engine::SkyboxPass SkyboxPass_;
  engine::TransparentPass TransparentPass_;
  MirrorRenderPass MirrorRenderPass_;
  engine::ColorGradingPass TransparentPostProcessPass_;
  std::optional<CameraFadePass> CameraFadePass_;  // made by Init, once the shader has been read
  RenderOverlayPass RenderOverlayPass_;
  engine::EndXRPass EndXRPass_;
};

}  // namespace game
