#pragma once

#include <optional>

#include "engine/core/curve.h"
#include "game/frame/singleton_component.h"
#include "game/frame/view/qv_additional_camera_data.h"

namespace game {

/// Fades the whole view to a colour, or back to `Color::Clear`. It runs on game time, so a pause holds it.
class ScreenFade : public SingletonComponent<ScreenFade> {
 public:
  static void Describe(engine::Fields<ScreenFade>& fields);

  // With no instance these three only warn, and no fade counts as running.
  static void PlayMain(Color new_color, float duration);
  static void PlayMain(Color new_color, const engine::Curve& curve);
  static bool IsFading();

  /// Replaces a running fade, starting from the colour shown, unless that is `new_color` already.
  /// A duration of 0 or less takes no time.
  void Play(Color new_color, float duration);
  /// The curve gives the share of the way over seconds; one with under two keys takes no time.
  void Play(Color new_color, const engine::Curve& curve);

  Color CurrentColor() const { return CurrentColor_; }

 private:
  static ScreenFade* FindMain();

  void OnEnable() override;
  void OnUpdate() override;

  /// False when the colour is already shown.
  bool Begin(Color new_color);
  void Arrive();
  void StepCurve(float delta_time);
  void StepLinear(float delta_time);
  void Show();
  void SwitchOffIfClear();

  Ref<QVAdditionalCameraData> AdditionalData_;
  Color CurrentColor_ = Color::Clear;
  Color TargetColor_ = Color::Clear;
  Color DeltaColor_ = Color::Clear;  // per second
  std::optional<engine::Curve> FadeCurve_;
  float ElapsedTime_ = 0;
  Color BeginColor_ = Color::Clear;
  float CurveEndTime_ = 0;
  bool IsFadingFlag_ = false;
  bool IsInitialized_ = false;
  bool IsFadeIn_ = false;
};

}  // namespace game
