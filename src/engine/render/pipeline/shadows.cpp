/*
 * Draws shadow casters as the light sees them and tells the shaders how to look the result up.
 * Setup comes first: it fits a box around the space ahead of the viewer, keeps it in Slice_ and
 * reports whether a caster reaches into it. Execute draws that slice into the temporary texture,
 * then publishes its matrix and keywords. Both need MainLightIndex to be set, as they index the
 * lights with it.
 */
#include "engine/render/pipeline/shadows.h"

#include "engine/render/light.h"
#include "engine/render/pipeline/shader_keyword_strings.h"

namespace engine {
namespace {

/// Metres towards the light from which things still cast into the shadowed region.
constexpr float CasterReach = 20;

}  // namespace

// Maps clip space, -1 to 1, onto the tile and onto depth 0 to 1. A 1024 tile at offset (1024, 0)
// in a 2048 map has half 0.25 and middle (0.75, 0.25), so u runs from 0.5 to 1.
void ShadowSlice::PlaceIn(const ShadowData& shadowmap) {
  const Vector2 size(shadowmap.ShadowmapWidth, shadowmap.ShadowmapHeight);
  const Vector2 half = Vector2(Resolution) / size * 0.5f;
  const Vector2 middle = Vector2(OffsetX, OffsetY) / size + half;
  ShadowTransform = Trs({middle, 0.5f}, {}, {half, 0.5f}) * Projection * WorldToView;
}

// Leaves the context on the light's view, so a camera pass that follows must set its views again.
void ShadowSlice::DrawCasters(RenderContext& context, const RenderingData& data) const {
  const View view{Position, WorldToView, Projection, {OffsetX, OffsetY, Resolution, Resolution}};
  const Frustum frustum = GetFrustum();
  context.SetViews({&view, 1});
  context.DrawRenderers(data.Culling.ShadowCasters, {.Pass = PassNames::ShadowCaster}, &frustum);
}

// The biases are given in texels and scaled to metres here: 2 texels of 0.01 metres make 0.02.
void SetShadowCasterConstants(RenderContext& context, const Light& light, Vector4 light_vector,
                              float texel_size) {
  const LightShadows& settings = light.ShadowSettings();
  context.Globals().SetVector("_LightDirection", light_vector);
  context.Globals().SetVector("_ShadowBias",
                              Vector3(settings.DepthBias, settings.NormalBias, 0) * texel_size);
}

bool MainLightShadowCasterPass::Setup(PropertyId destination, const RenderingData& data, bool hard_shadow) {
  Destination_ = destination;
  HardShadow_ = hard_shadow;
  const Quaternion rotation = data.Lights.VisibleLights[data.Lights.MainLightIndex]->Owner().Rotation();
  const int32_t resolution = std::min(data.Shadows.ShadowmapWidth, data.Shadows.ShadowmapHeight);
  // At a distance of 10 the radius is 6 and the middle lies 4 ahead, so the region reaches from 2
  // behind the viewer to 10 in front.
  const float radius = data.Shadows.Distance * 0.6f;
  TexelSize_ = 2 * radius / static_cast<float>(resolution);

  // The region moves in whole texels and never changes size, so edges do not crawl as the head turns.
  const Vector3 ahead = data.Viewer.Rotation * Axis::Forward * (data.Shadows.Distance - radius);
  // Rounding happens along the light's own axes, where the texels lie; with texels of 0.01, 1.234
  // becomes 1.23.
  const Vector3 middle =
      glm::round(Inverse(rotation) * (data.Viewer.Position + ahead) / TexelSize_) * TexelSize_;
  // With a radius of 6 the light's view starts 26 metres before the middle and ends 34 metres on,
  // 2 past the region's far side.
  const Vector3 position = rotation * (middle + Axis::Back * (radius + CasterReach));
  Slice_ = {
      .Resolution = resolution,
      .Position = position,
      .WorldToView = ViewMatrix({position, rotation}),
      .Projection = ToDeviceProjection(OrthographicProjection(radius, 0, 2 * radius + CasterReach + 2))};
  // Needs the matrices assigned just above.
  Slice_.PlaceIn(data.Shadows);

  const Frustum frustum = Slice_.GetFrustum();
  return std::ranges::any_of(data.Culling.ShadowCasters, [&](const Drawable* caster) {
    return frustum.Intersects(caster->WorldBounds());
  });
}

void MainLightShadowCasterPass::Execute(RenderContext& context, const RenderingData& data) {
  const RenderTexture* shadowmap = context.FindTemporary(Destination_);
  if (!shadowmap) return;
  const Light& light = *data.Lights.VisibleLights[data.Lights.MainLightIndex];
  context.SetTarget(*shadowmap);
  context.Clear();
  SetShadowCasterConstants(context, light, Vector4(-light.Owner().Forward(), 0), TexelSize_);
  Slice_.DrawCasters(context, data);

  const float texel = 1 / static_cast<float>(shadowmap->Width());
  context.Globals().SetMatrix("_MainLightWorldToShadow", Slice_.ShadowTransform);
  context.Globals().SetVector("_MainLightShadowData", Vector3(light.ShadowSettings().Strength, texel, 0));
  // ClearKeywordsPass switches these off again, so they do not leak into the next camera.
  context.Keywords().Enable(ShaderKeywordStrings::MainLightDirectional);
  context.Keywords().Set(ShaderKeywordStrings::RealtimeShadowHard, HardShadow_);
}

}  // namespace engine
