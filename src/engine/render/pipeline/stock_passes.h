// The passes of a plain forward renderer, in the order in which they run.
#pragma once

#include <optional>

#include "engine/render/pipeline/render_pass.h"

namespace engine {

class PostProcessLayer;

/// Opens every camera's list: switches off the keywords that its passes may switch on.
class ClearKeywordsPass : public RenderPass {
 public:
  ClearKeywordsPass() : RenderPass("Clear Pipeline Keywords") {}
  void Execute(RenderContext& context, const RenderingData& data) override;
};

/// Turns to the camera's target and first view, and gives the shaders the time, the ambient light and the
/// fog.
class ForwardSetupPass : public RenderPass {
 public:
  ForwardSetupPass() : RenderPass("Setup Forward Rendering") {}
  void Execute(RenderContext& context, const RenderingData& data) override;
};

/// From here on every draw is made for both eyes.
class BeginXRPass : public RenderPass {
 public:
  BeginXRPass() : RenderPass("Begin XR Rendering") {}
  void Execute(RenderContext& context, const RenderingData& data) override { context.SetViews(data.Views); }
};

/// Gives the shaders the lights, the main one first, and the spot fog.
class LightConstantsPass : public RenderPass {
 public:
  /// The most that the shaders have room for, beside the main light.
  static constexpr int32_t AdditionalLightLimit = 16;

  LightConstantsPass() : RenderPass("Setup Light Constants") {}
  void Setup(int32_t additional_lights, std::optional<Vector4> spot_fog);
  void Execute(RenderContext& context, const RenderingData& data) override;

 private:
  int32_t AdditionalLights_ = 0;
  std::optional<Vector4> SpotFog_;
};

/// Hands the camera's colour look-up to the forward shaders.
class ColorGradingPass : public RenderPass {
 public:
  ColorGradingPass() : RenderPass("Render PostProcess Effects") {}
  /// False when the camera has no enabled post-processing.
  bool Setup(const RenderingData& data);
  void Execute(RenderContext& context, const RenderingData& data) override;

 private:
  Ref<PostProcessLayer> Layer_;
};

/// Clears to the camera's background, and draws the opaque queues.
class OpaquePass : public RenderPass {
 public:
  OpaquePass() : RenderPass("Render Opaques") {}
  void Execute(RenderContext& context, const RenderingData& data) override;
};

class SkyboxPass : public RenderPass {
 public:
  SkyboxPass() : RenderPass("Draw Skybox") {}
  /// False unless the camera clears to the skybox and the active scene has one.
  bool Setup(const RenderingData& data) const;
  void Execute(RenderContext& context, const RenderingData& data) override;
};

class TransparentPass : public RenderPass {
 public:
  TransparentPass() : RenderPass("Render Transparents") {}
  void Execute(RenderContext& context, const RenderingData& data) override;
};

class EndXRPass : public RenderPass {
 public:
  EndXRPass() : RenderPass("End XR Rendering") {}
  void Execute(RenderContext& context, const RenderingData& data) override {
    context.SetViews(data.Views.first(1));
  }
};

}  // namespace engine
