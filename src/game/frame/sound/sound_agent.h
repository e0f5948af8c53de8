#pragma once

#include <string_view>

#include "game/frame/sound/sound_manager.h"

namespace game {

/// Owns at most one sound, and keeps it at its object's place.
class SoundAgent : public engine::Component {
 public:
  static constexpr float DefaultVolume = 1;
  static constexpr bool DefaultIsLoop = false;
  static constexpr float DefaultFadeInTime = NoFadeIn;

  /// Cuts the sound that it owns. False when nothing started. A negative volume means the default.
  bool Play3D(std::string_view id, float volume = DefaultVolume, bool is_loop = DefaultIsLoop,
              float fade_in_time = DefaultFadeInTime,
              const SoundManager::CallbackOnPlaying& callback_on_playing = nullptr);
  bool Play3D(std::string_view id, const SoundManager::CallbackOnPlaying& callback_on_playing, float volume);
  /// Fades out over a positive time, else stops at once; either way it lets go of the sound.
  void Stop(float fade_time);
  /// True while held paused too.
  bool IsPlaying() const;
  /// None while idle.
  Const::SoundFunctionType SoundFunctionType() const { return SoundFunctionType_; }

 private:
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override { Stop(0); }

  void Forget();

  SoundManager::Handle Handle_;
  Const::SoundFunctionType SoundFunctionType_ = Const::SoundFunctionType::None;
};

}  // namespace game
