#pragma once

#include <string>

#include "game/scripting/bridge/fsm_to_timeline_variables.h"
#include "game/scripting/sound/sound_track_asset.h"

namespace game {

/// Has the partner say a line. It plays on after the clip.
struct PlayVoicePlayable : SoundPlayableAsset {
  using BehaviourType = class PlayVoicePlayableBehaviour;

  static void Describe(engine::Fields<PlayVoicePlayable>& fields);

  std::string ID;
  float Volume = 1;
  std::string IDVariableName;  ///< A variable whose text replaces ID.
};

class PlayVoicePlayableBehaviour : public engine::Behaviour<PlayVoicePlayable> {
  void OnCreate() override { Variables_ = FsmToTimelineVariables::For(Owner(), IDVariableName); }
  void OnPlay() override;

  Ref<FsmToTimelineVariables> Variables_;
};

/// Has the partner say the line whose id is a prefix followed by the current language's code.
struct PlayMultiLanguageVoice : SoundPlayableAsset {
  using BehaviourType = class PlayMultiLanguageVoiceBehaviour;

  static void Describe(engine::Fields<PlayMultiLanguageVoice>& fields);

  std::string VoiceIdPrefix;
  float Volume = 1;
};

class PlayMultiLanguageVoiceBehaviour : public engine::Behaviour<PlayMultiLanguageVoice> {
  void OnPlay() override;
};

namespace SoundTracks {
struct PlayVoiceTrack : SoundTrackAsset<PlayVoicePlayable> {};
struct PlayMultiLanguageVoiceTrack : SoundTrackAsset<PlayMultiLanguageVoice> {};
}  // namespace SoundTracks

}  // namespace game
