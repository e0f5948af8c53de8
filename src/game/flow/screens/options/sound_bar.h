#pragma once

#include "game/flow/screens/options/option_controller.h"
#include "game/flow/screens/options/volume_button.h"

namespace game {

/// The row of steps that sets one category's volume.
class SoundBar : public engine::Component {
 public:
  static void Describe(engine::Fields<SoundBar>& fields);

  /// Applies and stores the volume. Silence is reached by a short fade.
  void OnChangeVolume(int32_t volume);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void ShowVolume(int32_t volume);
  void StopFade();
  void PlaySample(bool is_silent);

  std::vector<Ref<Object>> Buttons_;
  Const::SoundVolumeCategory SoundVolumeCategory_ = Const::SoundVolumeCategory::BGM;
  std::string SoundId_;
  std::optional<OptionController> OptionController_;  // from the start hook on
  std::vector<Ref<VolumeButton>> VolumeButtons_;
  SoundManager::Handle Handle_;  // the sample
};

}  // namespace game
