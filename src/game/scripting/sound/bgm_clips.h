#pragma once

#include <string>

#include "game/scripting/bridge/fsm_to_timeline_variables.h"
#include "game/scripting/sound/sound_track_asset.h"

namespace game {

/// Replaces the background music. It plays on after the clip.
struct PlayBGMPlayable : SoundPlayableAsset {
  using BehaviourType = class PlayBGMPlayableBehaviour;

  static void Describe(engine::Fields<PlayBGMPlayable>& fields);

  std::string ID;              ///< Taken as it stands, never as a group id.
  std::string IDVariableName;  ///< A variable whose text replaces ID.
  float Volume = 1;
  bool Loop = true;
};

class PlayBGMPlayableBehaviour : public engine::Behaviour<PlayBGMPlayable> {
  void OnCreate() override { Variables_ = FsmToTimelineVariables::For(Owner(), IDVariableName); }
  void OnPlay() override;

  Ref<FsmToTimelineVariables> Variables_;
};

/// Fades the background music out, once in each play of the timeline.
struct StopBGMPlayable {
  static void Describe(engine::Fields<StopBGMPlayable>& fields);

  float FadeOutTime = 1;
};

class StopBGMPlayableBehaviour : public engine::Behaviour<StopBGMPlayable> {
  void OnPlay() override;

  bool IsStopped_ = false;
};

namespace SoundTracks {
struct PlayBGMTrack : SoundTrackAsset<PlayBGMPlayable> {};
struct StopBGMTrack : engine::TrackOf<StopBGMPlayableBehaviour> {};
}  // namespace SoundTracks

}  // namespace game
