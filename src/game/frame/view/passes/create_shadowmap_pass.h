#pragma once

#include "engine/render/pipeline/render_pass.h"

namespace game {

/// Makes the one shadow map that all of a camera's shadow passes share, and releases it after the camera.
class CreateShadowmapPass : public engine::RenderPass {
 public:
  static constexpr std::string_view CreateShadowmapTag = "Create Shadowmap";
  static constexpr int32_t ShadowmapBufferBits = 16;

  CreateShadowmapPass() : RenderPass(CreateShadowmapTag) {}

  void Setup(engine::PropertyId handle, int32_t width, int32_t height) {
    ShadowmapAttachmentHandle_ = handle;
    Descriptor_ = {width, height, engine::TextureFormat::Depth, ShadowmapBufferBits};
  }

  void Execute(engine::RenderContext& context, const engine::RenderingData&) override {
    context.CreateTemporary(ShadowmapAttachmentHandle_, Descriptor_);
  }

  void FrameCleanup(engine::RenderContext& context) override {
    context.ReleaseTemporary(ShadowmapAttachmentHandle_);
  }

 private:
  engine::PropertyId ShadowmapAttachmentHandle_;
  engine::RenderTextureDescriptor Descriptor_;
};

}  // namespace game
