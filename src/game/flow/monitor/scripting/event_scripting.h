// How level logic chooses among an area's monitoring cameras.
#pragma once

#include "engine/fsm/fsm_action.h"
#include "engine/timeline/timeline_track.h"
#include "game/flow/monitor/events/game_over_monitor_mode.h"

namespace game {

/// Shows one of an event's cameras, and enters the monitor room first if need be.
class MonitorRoomEventChangeCamera : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<MonitorRoomEventChangeCamera>& fields);

 private:
  void Act() override;

  engine::FsmObject MonitorRoomEventObject_;
  engine::FsmInt MonitorCameraIndex_ = 0;
  engine::FsmBool ShowPlayerModel_ = true;
};

/// Ends an event, and so leaves the monitor room.
class MonitorRoomEventEndEvent : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<MonitorRoomEventEndEvent>& fields);

 private:
  void Act() override;

  engine::FsmObject MonitorRoomEventObject_;
};

/// Chooses the camera that the game-over monitor mode shows from here on.
struct GameOverMonitorModeChangeCamera {
  static void Describe(engine::Fields<GameOverMonitorModeChangeCamera>& fields);

  engine::Exposed<GameOverMonitorMode> Mode;
  int32_t MonitorCameraIndex = 0;
};

class GameOverMonitorModeChangeCameraBehaviour : public engine::Behaviour<GameOverMonitorModeChangeCamera> {
  void OnPlay() override;
};

namespace CommonTracks {
struct GameOverMonitorModeChangeCameraTrack : engine::TrackOf<GameOverMonitorModeChangeCameraBehaviour> {};
}  // namespace CommonTracks

}  // namespace game
