#pragma once

#include "engine/render/pipeline/render_pass.h"

namespace game {

/// Draws what must stay visible over everything, a full fade included.
class RenderOverlayPass : public engine::RenderPass {
 public:
  static constexpr std::string_view RenderOverlayTag = "Render Overlay";

  RenderOverlayPass() : RenderPass(RenderOverlayTag) {}

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override {
    context.DrawRenderers(data.Culling.VisibleRenderers, OverlayFilterSettings);
  }

 private:
  static constexpr engine::DrawFilter OverlayFilterSettings{
      .Pass = "Overlay", .FirstQueue = engine::RenderQueue::LastOpaque + 1};
};

}  // namespace game
