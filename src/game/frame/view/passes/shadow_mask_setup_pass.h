#pragma once

#include "engine/render/pipeline/render_pass.h"
#include "game/frame/prelude.h"

namespace game {

inline constexpr engine::PropertyId MainPointLightOcclusionMask = "_MainPointLightOcclusionMask";

/// Picks the light's channel out of a baked shadow mask; (-1, 0, 0, 0) when it has none.
Vector4 OcclusionMaskOf(const engine::Light& light);

/// Stands in for a shadow caster: tells the shaders that the main light has its baked shadows only.
class ShadowMaskSetupPass : public engine::RenderPass {
 public:
  /// False unless there is such a light and it has a baked mask.
  bool Setup(engine::PropertyId destination, const engine::RenderingData& data);
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;

 protected:
  using LightIndex = int32_t engine::LightData::*;

  ShadowMaskSetupPass(std::string_view tag, LightIndex index, engine::PropertyId keyword,
                      engine::PropertyId mask)
      : RenderPass(tag), Index_(index), Keyword_(keyword), MaskProperty_(mask) {}

 private:
  LightIndex Index_;
  engine::PropertyId Keyword_;
  engine::PropertyId MaskProperty_;
  engine::PropertyId Destination_;
};

class MainLightShadowMaskSetupPass : public ShadowMaskSetupPass {
 public:
  static constexpr std::string_view SetupMainLightShadowmaskTag = "Setup Mainlight Shadowmask";

  MainLightShadowMaskSetupPass();
};

class MainPointLightShadowMaskSetupPass : public ShadowMaskSetupPass {
 public:
  static constexpr std::string_view SetupMainLightShadowmaskTag = "Setup MainPointlight Shadowmask";

  MainPointLightShadowMaskSetupPass();
};

}  // namespace game
