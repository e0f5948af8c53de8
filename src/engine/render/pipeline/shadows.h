#pragma once

#include "engine/render/pipeline/render_pass.h"

namespace engine {

/// A square tile of the shadow map, and the light's view that is drawn into it.
struct ShadowSlice {
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;
  int32_t Resolution = 0;
  Vector3 Position;
  Matrix4 WorldToView;
  Matrix4 Projection;       ///< Already passed through ToDeviceProjection.
  Matrix4 ShadowTransform;  ///< From the world to the shadow map's u, v and depth.

  /// Works out `ShadowTransform` from the rest.
  void PlaceIn(const ShadowData& shadowmap);
  Frustum GetFrustum() const { return Frustum(Projection * WorldToView); }
  void DrawCasters(RenderContext& context, const RenderingData& data) const;
};

/// `texel_size` is in metres; for a point light, at a distance of one metre.
void SetShadowCasterConstants(RenderContext& context, const Light& light, Vector4 light_vector,
                              float texel_size);

/// Draws the main directional light's shadow over the part of the world that is near the camera.
class MainLightShadowCasterPass : public RenderPass {
 public:
  MainLightShadowCasterPass() : RenderPass("Render Main Shadowmap") {}

  /// False when nothing would cast a shadow there.
  bool Setup(PropertyId destination, const RenderingData& data, bool hard_shadow);
  void Execute(RenderContext& context, const RenderingData& data) override;

 private:
  PropertyId Destination_;
  bool HardShadow_ = false;
  ShadowSlice Slice_;
  float TexelSize_ = 0;
};

}  // namespace engine
