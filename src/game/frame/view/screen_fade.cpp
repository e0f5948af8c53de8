/*
 * Steps the shown colour towards a target and hands it to the camera data. Both Play overloads go
 * through Begin, which resets the state they share; OnUpdate then takes a curve or a linear step,
 * and Arrive settles on the exact target. After a timed fade to clear, the camera's fade switch
 * goes off one update after the last colour is shown.
 */
#include "game/frame/view/screen_fade.h"

namespace game {
namespace {

bool Same(Color a, Color b) {
  // A squared distance below 1e-10 is a distance below 0.00001 over the four channels, which
  // absorbs rounding.
  const Vector4 difference = (a - b).ToVector();
  return glm::dot(difference, difference) < 1e-10f;
}

}  // namespace

void ScreenFade::Describe(engine::Fields<ScreenFade>& fields) {
  fields.Add("_AdditionalData", &ScreenFade::AdditionalData_).Required();
}

void ScreenFade::PlayMain(Color new_color, float duration) {
  if (ScreenFade* fade = FindMain()) fade->Play(new_color, duration);
}

void ScreenFade::PlayMain(Color new_color, const engine::Curve& curve) {
  if (ScreenFade* fade = FindMain()) fade->Play(new_color, curve);
}

bool ScreenFade::IsFading() {
  const ScreenFade* fade = FindMain();
  return fade && fade->IsFadingFlag_;
}

ScreenFade* ScreenFade::FindMain() {
  if (IsExists()) return Instance().Get();
  Log::Warning("フェード用カメラが存在しません");
  return nullptr;
}

void ScreenFade::Play(Color new_color, float duration) {
  if (!Begin(new_color)) return;
  if (duration > 0) {
    // From alpha 0 to 1 in 2 seconds this is 0.5 per second.
    DeltaColor_ = (new_color - CurrentColor_) * (1 / duration);
    return;
  }
  Arrive();
  Show();
  SwitchOffIfClear();
}

void ScreenFade::Play(Color new_color, const engine::Curve& curve) {
  if (curve.Keys().size() < 2) return Play(new_color, 0.0f);
  if (!Begin(new_color)) return;
  // Begin drops the old curve, so the new one has to be stored after it.
  FadeCurve_ = curve;
  ElapsedTime_ = 0;
  BeginColor_ = CurrentColor_;
  CurveEndTime_ = curve.EndTime();
}

void ScreenFade::OnEnable() {
  // The first enabling switches the fade off; later ones leave a fade in progress alone.
  if (!std::exchange(IsInitialized_, true) && AdditionalData_) AdditionalData_->DisableScreenFade();
}

void ScreenFade::OnUpdate() {
  if (Same(CurrentColor_, TargetColor_)) return SwitchOffIfClear();
  FadeCurve_ ? StepCurve(Time::Delta()) : StepLinear(Time::Delta());
  if (Same(CurrentColor_, TargetColor_)) Arrive();
  Show();
}

bool ScreenFade::Begin(Color new_color) {
  if (Same(CurrentColor_, new_color)) return false;
  IsFadeIn_ = Same(new_color, Color::Clear);
  if (AdditionalData_) AdditionalData_->EnableScreenFade();
  TargetColor_ = new_color;
  FadeCurve_.reset();
  IsFadingFlag_ = true;
  return true;
}

void ScreenFade::Arrive() {
  CurrentColor_ = TargetColor_;
  DeltaColor_ = Color::Clear;
  FadeCurve_.reset();
  IsFadingFlag_ = false;
}

void ScreenFade::StepCurve(float delta_time) {
  ElapsedTime_ += delta_time;
  // The end time settles the fade on the target even if the curve's last value is not 1.
  if (ElapsedTime_ >= CurveEndTime_) return Arrive();
  CurrentColor_ = engine::Lerp(BeginColor_, TargetColor_, FadeCurve_->Evaluate(ElapsedTime_));
}

void ScreenFade::StepLinear(float delta_time) {
  // Alpha decides the arrival when it changes. From black to white it stays the same, so this test
  // fails and the channels move on until OnUpdate finds the two colours equal.
  if (std::abs(CurrentColor_.A - TargetColor_.A) < std::abs(DeltaColor_.A) * delta_time) return Arrive();
  for (int channel = 0; channel < 4; ++channel) {
    const float step = std::abs(DeltaColor_[channel]) * delta_time;
    CurrentColor_[channel] = engine::MoveTowards(CurrentColor_[channel], TargetColor_[channel], step);
  }
}

void ScreenFade::Show() {
  if (AdditionalData_) AdditionalData_->SetScreenFadeColor(CurrentColor_);
}

void ScreenFade::SwitchOffIfClear() {
  if (!IsFadingFlag_ && IsFadeIn_ && AdditionalData_) AdditionalData_->DisableScreenFade();
}

}  // namespace game
