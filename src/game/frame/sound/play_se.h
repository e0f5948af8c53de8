#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/frame/sound/sound_manager.h"

namespace game {

/// Plays one sound and remembers it, so that it can be stopped. Does nothing without the sound service.
class PlaySE {
 public:
  static constexpr float FadeOutTime = 0.5f;

  /// Where the locator is now, or flat without one. An earlier sound plays on.
  void Play(std::string_view id, const Object* locator, float volume = 1, bool loop = false,
            float fade_in_time = NoFadeIn);
  /// Any one of the ids.
  void Play(std::span<const std::string> random_id_list, const Object* locator, float volume, bool loop,
            float fade_in_time);
  /// A negative time means FadeOutTime.
  void Stop(float fade_out_time) const;

 private:
  SoundManager::Handle Handle_;
};

/// One-shot sounds for events in content.
class PlaySEEvent : public engine::Component {
 public:
  static constexpr bool PlayOnPause = false;

  static void Describe(engine::Fields<PlaySEEvent>& fields) {
    fields.Handler("Play2DSE", &PlaySEEvent::Play2DSE);
  }

  void Play2DSE(std::string_view se_id);
  void Play3DSE(std::string_view se_id, Vector3 position, Quaternion rotation);

 private:
  static bool CanPlay();
};

}  // namespace game
