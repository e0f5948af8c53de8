/*
 * Chooses and queues the passes for one camera. Setup() queues shadows first, then the light
 * constants, the opaque objects and what follows them, with the stereo passes opening and closing
 * the part after the shadows. Optional passes are queued only if their own Setup() returns true or
 * the camera data switches them on. The passes are members that are reused, so their Setup() has
 * to run again before each queueing to replace the values of the camera before.
 */
#include "game/frame/view/default_game_renderer_setup.h"

#include "engine/render/camera.h"
#include "game/frame/view/qv_additional_camera_data.h"

namespace game {
namespace {

// The levels that the camera data's ShadowLevelInUse() is compared with.
constexpr int32_t NoShadows = 0, HardShadows = 1, SoftShadows = 2;
constexpr int32_t AdditionalLightCount = 16;

}  // namespace

void DefaultGameRendererSetup::Describe(engine::Fields<DefaultGameRendererSetup>& fields) {
  fields.Add("fadeShader", &DefaultGameRendererSetup::FadeShader_).Required();
}

void DefaultGameRendererSetup::Setup(engine::PassQueue& renderer, const engine::RenderingData& data) {
  Init();
  const auto* settings = data.Source.Owner().GetComponent<QVAdditionalCameraData>();
  // Disabled data counts as none: the camera then gets soft shadows and transparent objects, but
  // no skybox, spot fog, mirror, fade or overlay.
  if (settings && !settings->IsActiveAndEnabled()) settings = nullptr;

  if (data.Shadows.SupportsShadows) {
    EnqueueShadows(renderer, data, settings ? settings->ShadowLevelInUse() : SoftShadows);
  }
  renderer.Enqueue(ForwardSetupPass_);
  if (data.IsStereo()) renderer.Enqueue(BeginXRPass_);

  const bool has_spot_fog = settings && settings->SpotFogEnabled();
  LightConstantsPass_.Setup(AdditionalLightCount,
                            has_spot_fog ? std::optional(settings->GetSpotFogProp()) : std::nullopt);
  renderer.Enqueue(LightConstantsPass_);
  if (TransparentPostProcessPass_.Setup(data)) renderer.Enqueue(TransparentPostProcessPass_);

  renderer.Enqueue(OpaquePass_);
  if (settings) {
    EnqueueEffects(renderer, data, *settings);
  } else {
    renderer.Enqueue(TransparentPass_);
  }
  if (data.IsStereo()) renderer.Enqueue(EndXRPass_);
}

void DefaultGameRendererSetup::Init() {
  // The pass takes its shader when constructed, so it is made on the first Setup() and kept from
  // then on.
  if (!CameraFadePass_) CameraFadePass_.emplace(FadeShader_);
}

void DefaultGameRendererSetup::EnqueueShadows(engine::PassQueue& renderer, const engine::RenderingData& data,
                                              int32_t shadow_level) {
  const bool shadows_on = shadow_level != NoShadows;
  if (shadows_on) {
    CreateShadowmapPass_.Setup(MainLightShadowmap, data.Shadows.ShadowmapWidth, data.Shadows.ShadowmapHeight);
    // Queued before the casters, since they draw into this map and the point light's caster gives
    // up if it cannot find it.
    renderer.Enqueue(CreateShadowmapPass_);
  }
  const auto enqueue_one_of = [&](auto& caster, ShadowMaskSetupPass& mask) {
    // With shadows off the caster's Setup() is not even called. Level 1 passes true for hard
    // shadows and level 2 passes false; a caster that declines leaves its place to the mask pass.
    if (shadows_on && caster.Setup(MainLightShadowmap, data, shadow_level == HardShadows)) {
      renderer.Enqueue(caster);
    } else if (mask.Setup(MainLightShadowmap, data)) {
      renderer.Enqueue(mask);
    }
  };
  // An index of -1 means that there is no such light, and the point light passes get their turn;
  // they check for themselves whether there is a point light.
  if (data.Lights.MainLightIndex != -1) {
    enqueue_one_of(MainLightShadowCasterPass_, MainLightShadowMaskSetupPass_);
  } else {
    enqueue_one_of(MainPointLightShadowCasterPass_, MainPointLightShadowMaskSetupPass_);
  }
}

void DefaultGameRendererSetup::EnqueueEffects(engine::PassQueue& renderer, const engine::RenderingData& data,
                                              const QVAdditionalCameraData& settings) {
  if (settings.SkyboxEnabled() && SkyboxPass_.Setup(data)) renderer.Enqueue(SkyboxPass_);
  if (settings.MirrorEnabled()) {
    MirrorRenderPass_.Setup(settings.MirrorPosition(), settings.MirrorVector());
    renderer.Enqueue(MirrorRenderPass_);
  }
  renderer.Enqueue(TransparentPass_);
  if (settings.ScreenFadeEnabled() || settings.VignetteFadeEnabled()) {
    // Both fades share one pass, so each colour comes with its own switch and the pass skips the
    // values of a fade that is off.
    CameraFadePass_->Setup(settings.GetScreenFadeColor(), settings.ScreenFadeEnabled(),
                           settings.GetVignetteFadeColor(), settings.GetVignetteProp(),
                           settings.VignetteFadeEnabled());
    renderer.Enqueue(*CameraFadePass_);
  }
  // Queued after the fade, so that the fade is not laid over the overlay.
  if (settings.OverlayEnabled()) renderer.Enqueue(RenderOverlayPass_);
}

}  // namespace game
