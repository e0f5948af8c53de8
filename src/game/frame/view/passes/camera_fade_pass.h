#pragma once

#include "engine/render/pipeline/render_pass.h"
#include "game/frame/prelude.h"

namespace game {

/// Blends the screen fade and the vignette over the whole picture.
class CameraFadePass : public engine::RenderPass {
 public:
  static constexpr std::string_view CameraFadePassTag = "Camera Fade Pass";

  explicit CameraFadePass(std::shared_ptr<engine::Shader> fade_shader)
      : RenderPass(CameraFadePassTag), FadeMaterial_(std::move(fade_shader)) {}

  /// Both colours are taken as sRGB, so that a fade looks even to the eye.
  void Setup(Color screen_fade_color, bool enable_screen_fade, Color vignette_fade_color,
             Vector4 vignette_prop, bool enable_vignette_fade);
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;

 private:
  engine::Material FadeMaterial_;
  Color ScreenFadeColor_;
  Color VignetteFadeColor_;
  Vector4 VignetteProp_;
  bool EnableScreenFade_ = false;
  bool EnableVignetteFade_ = false;
};

}  // namespace game
