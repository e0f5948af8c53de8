#pragma once

#include <string>

#include "game/frame/sound/sound_agent.h"

namespace game {

/// A room's looping ambience: one sound field or, on the console, four sounds round the listener.
/// It keeps to the player's camera rig.
class SurroundEnvSound : public engine::Component {
 public:
  struct Param {
    static void Describe(engine::Fields<Param>& fields);

    bool IsValid() const { return IsValidAmbisonics() || IsValid4Ch(); }
    bool IsValidAmbisonics() const { return !AmbisonicsSoundId.empty(); }
    bool IsValid4Ch() const;

    std::string AmbisonicsSoundId;
    std::string Sr4ChLSoundId;   ///< Left front.
    std::string Sr4ChLSSoundId;  ///< Left back.
    std::string Sr4ChRSoundId;   ///< Right front.
    std::string Sr4ChRSSoundId;  ///< Right back.
  };

  static void Describe(engine::Fields<SurroundEnvSound>& fields);

  /// Only the four-channel layout heeds `volume`.
  void Play(const Param& param, float volume, float fade_time);
  void Stop(float fade_time);
  bool IsPlaying() const { return IsPlaying_; }

 private:
  void OnLateUpdate() override;

  bool Play4Ch(const Param& param, float volume, float fade_time);
  bool PlayAmbisonics(const Param& param, float fade_time);

  Ref<SoundAgent> LeftBackAgent_;
  Ref<SoundAgent> RightBackAgent_;
  Ref<SoundAgent> LeftFrontAgent_;
  Ref<SoundAgent> RightFrontAgent_;
  SoundManager::Handle AmbisonicsHandle_;
  bool IsPlaying_ = false;
};

}  // namespace game
