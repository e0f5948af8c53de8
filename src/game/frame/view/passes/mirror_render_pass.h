#pragma once

#include "engine/render/pipeline/render_pass.h"
#include "game/frame/prelude.h"

namespace game {

/// Draws what the camera sees a second time, with the shader pass that reflects it across the mirror's plane.
class MirrorRenderPass : public engine::RenderPass {
 public:
  static constexpr engine::PropertyId RenderMirrorTag = "QV_Mirror";

  MirrorRenderPass() : RenderPass("Render Mirrored Objects") {}

  /// A point on the plane and its normal, in world space.
  void Setup(Vector3 mirror_position, Vector3 mirror_vector) {
    MirrorPosition_ = mirror_position;
    MirrorVector_ = mirror_vector;
  }

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override {
    context.Globals().SetVector("_MirrorPosition", MirrorPosition_);
    context.Globals().SetVector("_MirrorVector", MirrorVector_);
    context.DrawRenderers(data.Culling.VisibleRenderers, {.Pass = RenderMirrorTag});
  }

 private:
  Vector3 MirrorPosition_;
  Vector3 MirrorVector_;
};

}  // namespace game
