/*
 * Draws both camera fades in a single full-screen blend. Setup() converts and stores the values,
 * and Execute() later copies them into the material, picks the shader variant by keyword and sets
 * the blend factors.
 */
#include "game/frame/view/passes/camera_fade_pass.h"

#include "engine/render/pipeline/shader_keyword_strings.h"

namespace game {
namespace {

Color ToLinear(Color color) {
  // Alpha is a blend weight, not a brightness, so it is left unconverted.
  return {engine::SrgbToLinear(color.R), engine::SrgbToLinear(color.G), engine::SrgbToLinear(color.B),
          color.A};
}

}  // namespace

void CameraFadePass::Setup(Color screen_fade_color, bool enable_screen_fade, Color vignette_fade_color,
                           Vector4 vignette_prop, bool enable_vignette_fade) {
  ScreenFadeColor_ = ToLinear(screen_fade_color);
  VignetteFadeColor_ = ToLinear(vignette_fade_color);
  VignetteProp_ = vignette_prop;
  EnableScreenFade_ = enable_screen_fade;
  EnableVignetteFade_ = enable_vignette_fade;
}

void CameraFadePass::Execute(engine::RenderContext& context, const engine::RenderingData&) {
  using engine::BlendFactor;
  // The material outlives the frame, so each keyword is set both ways; otherwise a fade that has
  // ended would stay on.
  FadeMaterial_.Keywords().Set(engine::ShaderKeywordStrings::ScreenFade, EnableScreenFade_);
  FadeMaterial_.Keywords().Set(engine::ShaderKeywordStrings::VignetteFade, EnableVignetteFade_);

  engine::PropertyBlock& values = FadeMaterial_.Properties();
  if (EnableScreenFade_) values.SetColor("_ScreenFadeColor", ScreenFadeColor_);
  if (EnableVignetteFade_) {
    values.SetColor("_VignetteFadeColor", VignetteFadeColor_);
    values.SetVector("_VignetteProp", VignetteProp_);
  }
  // One fade alone is weighted by the blend: at alpha 0.25 the result is 0.25 of the colour plus
  // 0.75 of the picture. With both, the source factor is one, so the shader's colour must already
  // contain its alpha.
  const bool is_premultiplied = EnableScreenFade_ && EnableVignetteFade_;
  values.SetInt("_SrcBlend",
                static_cast<int32_t>(is_premultiplied ? BlendFactor::One : BlendFactor::SrcAlpha));
  values.SetInt("_DstBlend", static_cast<int32_t>(BlendFactor::OneMinusSrcAlpha));
  context.DrawFullScreen(FadeMaterial_);
}

}  // namespace game
