/*
 * Draws a camera in plain forward fashion: state first, then opaque things, the sky and
 * transparent ones. The passes work on one another through the context's target, views, globals
 * and keywords, so order matters; OpaquePass, for one, clears whatever target ForwardSetupPass has
 * chosen. Where a pass has a Setup that returns false, its Execute must not run, since it uses
 * what Setup looked for.
 */
#include "engine/render/pipeline/stock_passes.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/pipeline/shader_keyword_strings.h"
#include "engine/render/post_process_layer.h"

namespace engine {
namespace {

void SetFog(RenderContext& context, const Atmosphere& air) {
  // Each keyword is set on or off every time, so at most one stays on and ClearKeywordsPass need
  // not list them.
  context.Keywords().Set("_FOG_LINEAR", air.Fog && air.FogMode == FogMode::Linear);
  context.Keywords().Set("_FOG_EXP", air.Fog && air.FogMode == FogMode::Exponential);
  context.Keywords().Set("_FOG_EXP2", air.Fog && air.FogMode == FogMode::ExponentialSquared);
  // The floor keeps the division finite when the end is not beyond the start. A fog from 10 to 60
  // gives 1 / 50 = 0.02.
  const float depth = std::max(air.FogEndDistance - air.FogStartDistance, 1e-4f);
  context.Globals().SetVector("_FogRange", Vector3(air.FogStartDistance, 1 / depth, air.FogDensity));
  context.Globals().SetColor("_FogColor", air.FogColor);
}

/// The arrays of Shaders/Include/Lighting.glsl.
struct LightArrays {
  void Add(const Light& light) {
    const Object& object = light.Owner();
    const bool is_directional = light.Type() == LightType::Directional;
    // w tells the kinds apart: 0 with a direction towards the light, 1 with a position.
    Positions[Count] = is_directional ? Vector4(-object.Forward(), 0) : Vector4(object.Position(), 1);
    Colors[Count] = (light.GetColor() * light.Intensity()).ToVector();
    // The inverse square of the range, 0.01 for 10 metres; 0 means no limit by distance.
    Colors[Count].w = is_directional ? 0 : 1 / (light.Range() * light.Range());
    // A dot product with xyz, plus w, gives 1 in every direction, so a light without a cone is
    // never dimmed by it.
    Cones[Count] = {0, 0, 0, 1};
    if (light.Type() == LightType::Spot) {
      const float half_angle = light.SpotAngle() * DegToRad / 2;
      const float rim = std::cos(half_angle), core = std::cos(half_angle * 0.6f);
      // The same sum now gives 0 at the rim and 1 at 0.6 of the half angle. For a 60 degree spot
      // these lie at 30 and 18 degrees from the axis.
      Cones[Count] = Vector4(-object.Forward(), -rim) / (core - rim);
    }
    ++Count;
  }

  // Only the first Count entries are filled, so the count has to go to the shaders with them.
  std::array<Vector4, LightConstantsPass::AdditionalLightLimit + 1> Positions, Colors, Cones;
  int32_t Count = 0;
};

}  // namespace

void ClearKeywordsPass::Execute(RenderContext& context, const RenderingData&) {
  using namespace ShaderKeywordStrings;
  // A keyword that a pass enables without ever disabling it belongs in this list, or it would stay
  // on for the next camera.
  for (const PropertyId keyword : {MainLightDirectional, MainLightPoint, SpotFogOn, ColorGradingHDR2D,
                                   RealtimeShadowHard, RealtimeShadowOff}) {
    context.Keywords().Disable(keyword);
  }
}

void ForwardSetupPass::Execute(RenderContext& context, const RenderingData& data) {
  context.SetTarget(data.Target);
  context.SetViews(data.Views.first(1));
  context.Globals().SetFloat("_Time", static_cast<float>(Time::Now()));
  context.Globals().SetColor("_AmbientSky", data.Surroundings.AmbientSky);
  context.Globals().SetColor("_AmbientGround", data.Surroundings.AmbientGround);
  SetFog(context, data.Surroundings);
}

void LightConstantsPass::Setup(int32_t additional_lights, std::optional<Vector4> spot_fog) {
  // Keeps the arrays from overflowing: they hold this many lights and the main one.
  AdditionalLights_ = std::min(additional_lights, AdditionalLightLimit);
  SpotFog_ = spot_fog;
}

void LightConstantsPass::Execute(RenderContext& context, const RenderingData& data) {
  const auto lights = data.Lights.VisibleLights;
  // At most one index is set and the other is -1, so the larger is the main light, or -1 for none.
  const int32_t main = std::max(data.Lights.MainLightIndex, data.Lights.MainPointLightIndex);
  LightArrays arrays;
  if (main != -1) arrays.Add(*lights[main]);
  // Counts on top of the main light: 4 additional lights make a limit of 5 with one and 4 without.
  const int32_t limit = arrays.Count + AdditionalLights_;
  for (int32_t i = 0; i < std::ssize(lights) && arrays.Count < limit; ++i) {
    if (i != main && lights[i]->Intensity() > 0) arrays.Add(*lights[i]);
  }

  PropertyBlock& globals = context.Globals();
  globals.SetInt("_LightCount", arrays.Count);
  globals.SetVectors("_LightPositions", arrays.Positions);
  globals.SetVectors("_LightColors", arrays.Colors);
  globals.SetVectors("_LightCones", arrays.Cones);
  context.Keywords().Set("_MORE_LIGHTS", arrays.Count > 1);
  if (SpotFog_) {
    context.Keywords().Enable(ShaderKeywordStrings::SpotFogOn);
    globals.SetVector("_SpotFogProp", *SpotFog_);
  }
}

bool ColorGradingPass::Setup(const RenderingData& data) {
  Layer_ = data.Source.Owner().GetComponent<PostProcessLayer>();
  return Layer_ && Layer_->IsActiveAndEnabled();
}

void ColorGradingPass::Execute(RenderContext& context, const RenderingData&) {
  // The table is baked again at this point if the grade has changed.
  context.Globals().SetTexture("_GradingLut", Layer_->LookUpTable());
  context.Keywords().Enable(ShaderKeywordStrings::ColorGradingHDR2D);
}

void OpaquePass::Execute(RenderContext& context, const RenderingData& data) {
  context.Clear(data.Source.BackgroundColor());
  context.DrawRenderers(data.Culling.VisibleRenderers, {.LastQueue = RenderQueue::LastOpaque});
}

bool SkyboxPass::Setup(const RenderingData& data) const {
  return data.Source.GetClearMode() == ClearMode::Skybox && data.Surroundings.Skybox;
}

void SkyboxPass::Execute(RenderContext& context, const RenderingData& data) {
  context.DrawFullScreen(*data.Surroundings.Skybox);
}

void TransparentPass::Execute(RenderContext& context, const RenderingData& data) {
  // Starts one past OpaquePass's last queue, so no material is drawn by both.
  context.DrawRenderers(data.Culling.VisibleRenderers, {.FirstQueue = RenderQueue::LastOpaque + 1});
}

}  // namespace engine
