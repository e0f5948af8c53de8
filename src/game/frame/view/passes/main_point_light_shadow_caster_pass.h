#pragma once

#include <array>

#include "engine/render/pipeline/shadows.h"
#include "game/frame/prelude.h"

namespace game {

/// Draws the main point light's six cube faces into tiles along two edges of the shared shadow map.
class MainPointLightShadowCasterPass : public engine::RenderPass {
 public:
  static constexpr std::string_view RenderMainPointLightShadowmapTag = "Render Main Pointlight Shadowmap";
  /// Degrees by which a face is wider than a right angle, so that filtering never reads the next tile.
  static constexpr float GuardAngle = 5;

  MainPointLightShadowCasterPass() : RenderPass(RenderMainPointLightShadowmapTag) {}

  /// False unless there is a main point light with a shadow caster in its range.
  bool Setup(engine::PropertyId destination, const engine::RenderingData& data, bool hard_shadow);
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;

 private:
  static constexpr size_t FaceCount = 6;

  static engine::ShadowSlice SliceOfFace(size_t face, const engine::Light& light,
                                         const engine::ShadowData& map);
  void SetReceiverConstants(engine::RenderContext& context, const engine::Light& light,
                            const engine::ShadowData& map) const;

  std::array<Matrix4, FaceCount> MainPointLightShadowMatrices_;
  std::array<engine::ShadowSlice, FaceCount> FaceSlices_;
  engine::PropertyId Destination_;
  bool HardShadow_ = false;
};

}  // namespace game
