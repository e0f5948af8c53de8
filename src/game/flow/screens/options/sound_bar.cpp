/*
 * Turns a press on one step of a volume row into an applied and stored volume, then redraws every
 * step and plays the sample. Nothing works on the options before the start hook has created them,
 * so the enable and disable hooks check for them first.
 */
#include "game/flow/screens/options/sound_bar.h"

namespace game {
namespace {

constexpr float FadeToSilenceTime = 0.2f;

}  // namespace

void SoundBar::Describe(engine::Fields<SoundBar>& fields) {
  fields.Add("_Buttons", &SoundBar::Buttons_).Note("each with a VolumeButton");
  fields.Add("_SoundVolumeCategory", &SoundBar::SoundVolumeCategory_);
  fields.Add("_SoundId", &SoundBar::SoundId_).Note("a sample that is played after each change");
}

void SoundBar::OnStart() {
  const int32_t volume = OptionController_.emplace().GetVolume(SoundVolumeCategory_);
  for (const Ref<Object>& object : Buttons_) {
    VolumeButton* const button = object ? object->GetComponent<VolumeButton>() : nullptr;
    if (!button) {
      Log::Warning("{0}: an entry of _Buttons has no VolumeButton", Name());
      continue;
    }
    button->Initialize({this, &SoundBar::OnChangeVolume}, volume);
    VolumeButtons_.push_back(button);
  }
}

// On the first enable the options may not exist yet; OnStart then gives each button the stored
// volume itself.
void SoundBar::OnEnable() {
  if (OptionController_) ShowVolume(OptionController_->GetVolume(SoundVolumeCategory_));
}

// A fade cut short would leave the sound at some level in between, so the stored volume is applied
// once the fade is stopped.
void SoundBar::OnDisable() {
  if (!OptionController_) return;
  StopFade();
  OptionController_->ApplyStoredVolume(SoundVolumeCategory_);
}

void SoundBar::OnChangeVolume(int32_t volume) {
  OptionController& options = OptionController_.value();
  if (volume == 0) {
    Run(options.CoFadeSound(0, FadeToSilenceTime, SoundVolumeCategory_));
  } else {
    StopFade();  // it would go on to silence the new volume
    options.ChangeVolume(volume, SoundVolumeCategory_);
  }
  options.StoreVolume(volume, SoundVolumeCategory_);
  ShowVolume(volume);
  if (!SoundId_.empty()) PlaySample(volume == 0);
}

void SoundBar::ShowVolume(int32_t volume) {
  for (const Ref<VolumeButton>& button : VolumeButtons_) button->SetButtonState(volume);
}

// A stopped sequence never reaches the line that clears its flag. Without ForgetFade, the next
// press on silence would only toggle the flag and not fade.
void SoundBar::StopFade() {
  StopAllSequences();
  OptionController_->ForgetFade();
}

void SoundBar::PlaySample(bool is_silent) {
  const Ref<SoundManager> sounds = SoundManager::Instance();
  sounds->Stop(Handle_, -1);
  Handle_ = sounds->Play2D(SoundId_, is_silent ? 0.0f : 1.0f, false);
}

}  // namespace game
