// The clips of a demo's timeline. Each finds its target by its reference or, failing that, by a resolve name:
// the monitor room publishes its players and displays, and a demo its movies.
#pragma once

#include <string>

#include "engine/timeline/timeline_track.h"
#include "game/flow/monitor/advanced_video_player.h"
#include "game/flow/monitor/monitor_room_display.h"
#include "game/scripting/bridge/fsm_to_timeline_variables.h"

namespace game {

/// What the two video clips have in common.
struct VideoPlayerClip {
  static void Describe(engine::Fields<VideoPlayerClip>& fields);

  engine::Exposed<AdvancedVideoPlayer> VideoPlayer;
  std::string VideoPlayerResolveName;
};

/// Gets a player ready with a movie. The clip's length is the time allowed for that.
struct PrepareVideoPlayerPlayable : VideoPlayerClip {
  static void Describe(engine::Fields<PrepareVideoPlayerPlayable>& fields);

  engine::Exposed<engine::VideoClip> VideoClip;
  std::string VideoClipResolveName;
};

class PrepareVideoPlayerPlayableBehaviour : public engine::Behaviour<PrepareVideoPlayerPlayable> {
  void OnCreate() override;
  void OnPlay() override;
  void OnPause() override;

  bool IsSetupFinished_ = false;
};

/// Plays, for the clip's length, the movie that a player has been given.
struct PlayVideoPlayerPlayable : VideoPlayerClip {};

class PlayVideoPlayerPlayableBehaviour : public engine::Behaviour<PlayVideoPlayerPlayable> {
  void OnCreate() override;
  void OnPlay() override;
  void OnPause() override;
  void OnGraphStop() override;
};

/// Has a display show a player's movie or a picture for the clip's length.
struct ChangeMonitorRoomDisplay {
  enum class Type { Video, Picture };

  static void Describe(engine::Fields<ChangeMonitorRoomDisplay>& fields);

  engine::Exposed<MonitorRoomDisplay> Display;
  std::string DisplayResolveName;
  Type Shows = Type::Video;
  std::string VideoPlayerId;  ///< Empty for the room's first player.
  engine::Exposed<engine::Texture> Picture;
  std::string PictureVariableName;  ///< A variable whose picture replaces Picture.
  ShaderProperties Properties;      ///< For a picture.
};

class ChangeMonitorRoomDisplayBehaviour : public engine::Behaviour<ChangeMonitorRoomDisplay> {
  void OnCreate() override;
  void OnPlay() override;
  void OnPause() override;
  void OnGraphStop() override;

  void TakePictureFromVariable();

  Ref<FsmToTimelineVariables> Variables_;
};

namespace CommonTracks {
struct PrepareVideoPlayerTrack : engine::TrackOf<PrepareVideoPlayerPlayableBehaviour> {};
struct PlayVideoPlayerTrack : engine::TrackOf<PlayVideoPlayerPlayableBehaviour> {};
struct ChangeMonitorRoomDisplayTrack : engine::TrackOf<ChangeMonitorRoomDisplayBehaviour> {};
}  // namespace CommonTracks

}  // namespace game
