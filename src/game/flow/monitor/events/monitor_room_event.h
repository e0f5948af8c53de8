#pragma once

#include <vector>

#include "game/flow/monitor/events/monitor_room_demo_by_event.h"
#include "game/frame/sound/sound_manager.h"

namespace game {

/// Takes the player, in the middle of an area, to watch that area through its monitoring cameras.
class MonitorRoomEvent : public engine::Component {
 public:
  static void Describe(engine::Fields<MonitorRoomEvent>& fields);

  /// The first call enters the monitor room, and only there does `show_player_model` count. A number that
  /// names no camera shows static.
  void ChangeMonitorCamera(int32_t camera_index, bool show_player_model);
  /// Leaves the room. The view and the player's functions are not put back: an area change has to follow.
  void EndEvent();
  bool IsPlaying() const { return static_cast<bool>(MonitorRoom_); }

 private:
  void OnCreate() override;
  void OnDestroy() override { EndEvent(); }
  Ref<engine::Camera> CameraAt(int32_t index) const;

  std::vector<Ref<engine::Camera>> MonitoringCameras_;
  Ref<MonitorRoomDemoByEvent> DemoEvent_;
  bool PlayEnvSound_ = false;
  float EnvSoundFadeInTime_ = 1;  // seconds
  float EnvSoundFadeOutTime_ = 1;

  Ref<MonitorRoom> MonitorRoom_;
  SoundManager::Handle EnvSoundHandle_;
};

}  // namespace game
