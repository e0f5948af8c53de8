/*
 * Turns authored fade settings into calls on the main ScreenFade, from a timeline clip or a state
 * machine action. Both get their colour from ColorOf and do no more than start the fade;
 * ScreenFade moves the colour in its own updates. The clip gives way to a running fade unless told
 * to override it, while the action makes no such check.
 */
#include "game/frame/view/screen_fade_scripting.h"

#include "game/frame/view/screen_fade.h"

namespace game {
namespace {

std::optional<Color> ColorOf(PlayableScreenFade::FadeType type) {
  switch (type) {
    case PlayableScreenFade::FadeType::BlackOut: return Color::Black;
    case PlayableScreenFade::FadeType::WhiteOut: return Color::White;
    case PlayableScreenFade::FadeType::FadeIn: return Color::Clear;
  }
  // A value outside the enumeration ends up here, and the callers then warn instead of fading.
  return std::nullopt;
}

}  // namespace

void PlayableScreenFade::Describe(engine::Fields<PlayableScreenFade>& fields) {
  fields.Add("_FadeType", &PlayableScreenFade::Type);
  fields.Add("_AnimType", &PlayableScreenFade::AnimType);
  fields.Add("_FadeDuration", &PlayableScreenFade::FadeDuration);
  fields.Add("_FadeRateCurve", &PlayableScreenFade::FadeRateCurve);
  fields.Add("_OverrideFade", &PlayableScreenFade::OverrideFade);
}

void PlayableScreenFadeBehaviour::OnPlay() {
  if (!OverrideFade && ScreenFade::IsFading())
    return Log::Info("Fade中のため PlayableScreenFade は無効化されました");
  // This check and the colour check come before any call that starts a fade, so a clip with
  // unknown settings leaves the screen as it is.
  if (AnimType != AnimationType::Curve && AnimType != AnimationType::Linear) {
    return Log::Warning("PlayableScreenFade : 不明なアニメーションタイプです");
  }
  const std::optional<Color> color = ColorOf(Type);
  if (!color) return Log::Warning("PlayableScreenFade : 不明なフェードタイプです");
  if (AnimType == AnimationType::Curve) {
    ScreenFade::PlayMain(*color, FadeRateCurve);
  } else {
    ScreenFade::PlayMain(*color, FadeDuration);
  }
}

void ScreenFadeAction::Describe(engine::Fields<ScreenFadeAction>& fields) {
  fields.Add("FadeType", &ScreenFadeAction::FadeType_);
  fields.Add("FadeDuration", &ScreenFadeAction::FadeDuration_);
}

void ScreenFadeAction::Act() {
  const std::optional<Color> color = ColorOf(FadeType_);
  if (!color) return Log::Warning("ScreenFadeAction : 不明なフェードタイプです");
  ScreenFade::PlayMain(*color, FadeDuration_.Value());
}

}  // namespace game
