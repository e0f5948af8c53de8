/*
 * Clears a light's shadow map and sets the global keywords and mask vector with which shaders use
 * baked shadows in its place. Setup must have returned true for the same lights before Execute
 * runs, because Execute looks the light up again without checking the index. The derived passes
 * supply the light index, keyword and property that the shared code works with.
 */
#include "game/frame/view/passes/shadow_mask_setup_pass.h"

#include "engine/render/light.h"
#include "engine/render/pipeline/shader_keyword_strings.h"

namespace game {

namespace Keywords = engine::ShaderKeywordStrings;

Vector4 OcclusionMaskOf(const engine::Light& light) {
  static constexpr std::array<Vector4, 5> OcclusionMasks{
      {{-1, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
  // Adding 1 gives "no channel" the first row: channel -1 picks row 0, (-1, 0, 0, 0), and channel
  // 2 picks row 3, (0, 0, 1, 0). The clamp keeps a channel above 3 on the last row.
  return OcclusionMasks[engine::Clamp(light.OcclusionMaskChannel() + 1, 0, 4)];
}

bool ShadowMaskSetupPass::Setup(engine::PropertyId destination, const engine::RenderingData& data) {
  const int32_t index = data.Lights.*Index_;
  // The index is tested first, since -1 means no such light and cannot index VisibleLights.
  if (index == -1 || data.Lights.VisibleLights[index]->OcclusionMaskChannel() == -1) return false;
  Destination_ = destination;
  return true;
}

void ShadowMaskSetupPass::Execute(engine::RenderContext& context, const engine::RenderingData& data) {
  // At shadow level 0 there is no map to empty.
  if (const engine::RenderTexture* shadowmap = context.FindTemporary(Destination_)) {
    context.SetTarget(*shadowmap);
    context.Clear();
  }
  context.Keywords().Enable(Keyword_);
  context.Keywords().Enable(Keywords::RealtimeShadowOff);
  context.Globals().SetVector(MaskProperty_,
                              OcclusionMaskOf(*data.Lights.VisibleLights[data.Lights.*Index_]));
}

MainLightShadowMaskSetupPass::MainLightShadowMaskSetupPass()
    : ShadowMaskSetupPass(SetupMainLightShadowmaskTag, &engine::LightData::MainLightIndex,
                          Keywords::MainLightDirectional, "_MainLightOcclusionMask") {}

MainPointLightShadowMaskSetupPass::MainPointLightShadowMaskSetupPass()
    : ShadowMaskSetupPass(SetupMainLightShadowmaskTag, &engine::LightData::MainPointLightIndex,
                          Keywords::MainLightPoint, MainPointLightOcclusionMask) {}

}  // namespace game
