#pragma once

#include "engine/fsm/level_fsm.h"
#include "game/flow/monitor/events/monitor_room_event.h"

namespace game {

/// Spares a player who has lost in this area before: one press of the switch shows the scene through a
/// monitoring camera, and a second skips it. It deactivates itself, for level logic to activate.
class GameOverMonitorMode : public engine::Component {
 public:
  static void Describe(engine::Fields<GameOverMonitorMode>& fields);

  /// Switches at once while the view is open, and else reserves the camera.
  void ChangeCamera(int32_t camera_index);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void StartMonitorMode();
  void Skip();
  engine::Sequence CoStartMonitorMode(float fade_out_time);

  Ref<engine::LevelFsm> ChangeAreaFSM_;
  Ref<MonitorRoomEvent> MonitorRoomEvent_;
  Ref<Object> ObjectRootOnEnabled_;

  bool IsAvailable_ = false;
  bool IsMonitorModeRunning_ = false;
  bool IsSkipped_ = false;
  int32_t CurrentCameraIndex_ = 0;
};

}  // namespace game
