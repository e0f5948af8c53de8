#pragma once

#include <optional>
#include <string>

#include "game/frame/sound/play_se.h"
#include "game/frame/sound/sound_agent.h"
#include "game/scripting/bridge/fsm_to_timeline_variables.h"
#include "game/scripting/sound/sound_track_asset.h"

namespace game {

/// Plays a sound where a locator is at the clip's start, or flat without one.
struct PlaySEPlayable : SoundPlayableAsset {
  using BehaviourType = class PlaySEPlayableBehaviour;

  static void Describe(engine::Fields<PlaySEPlayable>& fields);

  std::string ID;
  engine::Exposed<Object> Locator;
  float Volume = 1;
  bool Loop = false;
  bool StopOnClipEnd = false;  ///< Without it even a loop plays on.
  std::string IDVariableName;  ///< A variable whose text replaces ID.
  float FadeInTime = NoFadeIn;
  float FadeOutTime = -1;  ///< Negative for the usual half second.
};

class PlaySEPlayableBehaviour : public engine::Behaviour<PlaySEPlayable> {
  void OnCreate() override { Variables_ = FsmToTimelineVariables::For(Owner(), IDVariableName); }
  void OnPlay() override;
  void OnPause() override;
  void OnGraphStop() override { StopSound(); }

  void StopSound();

  Ref<FsmToTimelineVariables> Variables_;
  std::optional<PlaySE> SEGeneral_;
};

/// Plays a sound on an agent, which it follows. A loop always ends with the clip.
struct PlaySoundAgentPlayable : SoundPlayableAsset {
  using BehaviourType = class PlaySoundAgentBehaviour;

  static void Describe(engine::Fields<PlaySoundAgentPlayable>& fields);

  std::string ID;
  engine::Exposed<SoundAgent> SourceSoundAgent;
  float Volume = 1;
  bool Loop = false;
  bool StopOnClipEnd = false;
  float FadeOutTime = 1;
};

class PlaySoundAgentBehaviour : public engine::Behaviour<PlaySoundAgentPlayable> {
  void OnPlay() override;
  void OnPause() override;
  void OnGraphStop() override { StopAgent(); }

  /// Stops whatever the agent plays by then.
  void StopAgent();
};

namespace SoundTracks {
struct PlaySETrack : SoundTrackAsset<PlaySEPlayable> {};
struct PlaySoundAgentTrack : SoundTrackAsset<PlaySoundAgentPlayable> {};
}  // namespace SoundTracks

}  // namespace game
