/*
 * Renders the shadows of the main point light as six perspective views in one shared map. Setup()
 * decides whether the pass is worth queueing and stores the target and filter choice. Execute()
 * builds a slice per face, draws the casters into it and collects its matrix, and after the last
 * face hands all the matrices to the shaders that receive the shadows. The shadow map must already
 * have been created under the same handle when Execute() runs.
 */
#include "game/frame/view/passes/main_point_light_shadow_caster_pass.h"

#include "engine/render/light.h"
#include "engine/render/pipeline/shader_keyword_strings.h"
#include "game/frame/view/passes/shadow_mask_setup_pass.h"

namespace game {
namespace {

constexpr Vector3 PointLightDirections[] = {Axis::Right, Axis::Left,    Axis::Up,
                                            Axis::Down,  Axis::Forward, Axis::Back};
// Paired by index with the directions above. The up and down faces need another up vector, because
// one parallel to the view direction would leave the roll undefined.
constexpr Vector3 FaceUps[] = {Axis::Up, Axis::Up, Axis::Back, Axis::Forward, Axis::Up, Axis::Up};

}  // namespace

bool MainPointLightShadowCasterPass::Setup(engine::PropertyId destination, const engine::RenderingData& data,
                                           bool hard_shadow) {
  Destination_ = destination;
  HardShadow_ = hard_shadow;
  if (data.Lights.MainPointLightIndex == -1) return false;
  const engine::Light& light = *data.Lights.VisibleLights[data.Lights.MainPointLightIndex];
  const Vector3 position = light.Owner().Position();
  return std::ranges::any_of(data.Culling.ShadowCasters, [&](const engine::Drawable* caster) {
    // Measures to the nearest point of the bounds, not their centre: with a range of 5, a large
    // caster centred 8 away still counts if its near side is 4 away.
    return engine::Distance(caster->WorldBounds().ClosestPoint(position), position) <= light.Range();
  });
}

void MainPointLightShadowCasterPass::Execute(engine::RenderContext& context,
                                             const engine::RenderingData& data) {
  const engine::RenderTexture* shadowmap = context.FindTemporary(Destination_);
  if (data.Lights.MainPointLightIndex == -1 || !shadowmap) return;
  const engine::Light& light = *data.Lights.VisibleLights[data.Lights.MainPointLightIndex];
  const Vector4 light_vector(engine::Normalized(light.Owner().Position()), 1);
  context.SetTarget(*shadowmap);
  context.Clear();
  for (size_t face = 0; face < FaceCount; ++face) {
    const engine::ShadowSlice& slice = FaceSlices_[face] = SliceOfFace(face, light, data.Shadows);
    MainPointLightShadowMatrices_[face] = slice.ShadowTransform;
    // The first projection entry is the cotangent of half the field of view. At 95 degrees it is
    // about 0.916, so a face is about 2.18 wide at distance one, and with a 512 tile a texel
    // covers about 0.0043 there.
    const float width_at_one_metre = 2 / slice.Projection[0][0];
    engine::SetShadowCasterConstants(context, light, light_vector,
                                     width_at_one_metre / static_cast<float>(slice.Resolution));
    slice.DrawCasters(context, data);
  }
  // Must follow the loop, which fills the matrices that are sent here.
  SetReceiverConstants(context, light, data.Shadows);
}

engine::ShadowSlice MainPointLightShadowCasterPass::SliceOfFace(size_t face, const engine::Light& light,
                                                                const engine::ShadowData& map) {
  // A map 2048 wide gives tiles of 512. Faces 0 to 2 lie at x 1536 with y 0, 512 and 1024; faces 3
  // to 5 lie at y 1536 with x 0, 512 and 1024. The y offsets come from the width too, so the map
  // must be at least as high as it is wide.
  const int32_t tile = map.ShadowmapWidth / 4;
  const int32_t along = static_cast<int32_t>(face % 3) * tile;
  const Vector3 position = light.Owner().Position();
  // A near plane of zero would collapse the depth of the whole projection to one value.
  const float near = std::max(light.ShadowSettings().NearPlane, 0.0001f);
  // At 95 degrees the inner right angle fills about 469 of 512 texels, which leaves a border of
  // some 21 on each side for filtering.
  const Matrix4 projection = engine::Lens::Symmetric(90 + GuardAngle, 1).Projection(near, light.Range());
  engine::ShadowSlice slice{
      .OffsetX = face < 3 ? 3 * tile : along,
      .OffsetY = face < 3 ? along : 3 * tile,
      .Resolution = tile,
      .Position = position,
      .WorldToView =
          engine::ViewMatrix({position, engine::LookRotation(PointLightDirections[face], FaceUps[face])}),
      .Projection = engine::ToDeviceProjection(projection),
  };
  slice.PlaceIn(map);
  return slice;
}

void MainPointLightShadowCasterPass::SetReceiverConstants(engine::RenderContext& context,
                                                          const engine::Light& light,
                                                          const engine::ShadowData& map) const {
  const Vector2 size(map.ShadowmapWidth, map.ShadowmapHeight);
  // In texture coordinates, about 0.000244 for a size of 2048. The four offsets below are the
  // corners of a square one texel wide around the sampled point.
  const Vector2 half_texel = 0.5f / size;
  engine::PropertyBlock& globals = context.Globals();
  globals.SetMatrices("_MainPointLightWorldToShadow", MainPointLightShadowMatrices_);
  globals.SetVector("_MainPointLightShadowData", Vector3(light.ShadowSettings().Strength, 0, 0));
  globals.SetVector("_MainPointLightShadowmapSize", Vector4(1.0f / size, size));
  globals.SetVector("_PointLightShadowOffset0", Vector3(-half_texel.x, -half_texel.y, 0));
  globals.SetVector("_PointLightShadowOffset1", Vector3(half_texel.x, -half_texel.y, 0));
  globals.SetVector("_PointLightShadowOffset2", Vector3(-half_texel.x, half_texel.y, 0));
  globals.SetVector("_PointLightShadowOffset3", Vector3(half_texel.x, half_texel.y, 0));
  globals.SetVector(MainPointLightOcclusionMask, OcclusionMaskOf(light));
  context.Keywords().Enable(engine::ShaderKeywordStrings::MainLightPoint);
  // Set both ways, so that a hard-shadow camera does not affect a soft one drawn after it.
  context.Keywords().Set(engine::ShaderKeywordStrings::RealtimeShadowHard, HardShadow_);
}

}  // namespace game
