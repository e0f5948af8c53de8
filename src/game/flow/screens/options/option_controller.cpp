/*
 * Carries the player's language and volume choices between the system save data and the managers
 * that put them into effect. Applying a volume and storing it are separate steps, so a fade can
 * pass through intermediate levels without writing them to the save, whereas a language change
 * does both at once.
 */
#include "game/flow/screens/options/option_controller.h"

#include <cmath>

namespace game {

void OptionController::ChangeLanguage(const std::string& code) {
  CaptionManager_->SetLanguage(code);
  SaveDataManager_->GetSystemData().Language = code;
  SaveDataManager_->SaveSystemData();
}

std::vector<std::string> OptionController::GetLanguages() const {
  std::vector<std::string> names;
  for (const std::string& code : LanguagesIds_)
    names.push_back(CaptionManager_->GetCaption("Language." + code));
  return names;
}

void OptionController::ChangeVolume(int32_t volume, Category category) {
  if (SoundManager_) SoundManager_->SetVolume(category, static_cast<float>(volume) / SystemData::MaxVolume);
}

void OptionController::StoreVolume(int32_t volume, Category category) {
  SaveDataManager_->GetSystemData().SetVolume(volume, category);
  SaveDataManager_->SaveSystemData();
}

void OptionController::ApplyStoredVolume(Category category) {
  if (SaveDataManager_) ChangeVolume(GetVolume(category), category);
}

// The start is read from the stored volume, so storing the target before this has begun would
// leave nothing to fade. Halfway from 80 to 0 the factor is 0.5 and the volume 40. A fade time of
// zero skips the loop, and with it the division.
engine::Sequence OptionController::CoFadeSound(int32_t target_volume, float fade_time, Category category) {
  FadeActive_ = !FadeActive_;
  if (!FadeActive_) co_return;

  const auto start = static_cast<float>(GetVolume(category));
  const auto target = static_cast<float>(target_volume);
  for (float elapsed = 0; elapsed < fade_time;) {
    elapsed += Time::Delta();
    const float volume = engine::Clamp01((fade_time - elapsed) / fade_time) * (start - target) + target;
    ChangeVolume(static_cast<int32_t>(std::nearbyint(volume)), category);
    co_await engine::NextFrame();
  }
  ChangeVolume(target_volume, category);
  FadeActive_ = false;
}

}  // namespace game
