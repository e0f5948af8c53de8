#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "game/flow/monitor/demos/monitor_room_demo.h"
#include "game/flow/monitor/monitor_room_display.h"

namespace game {

/// Shows one monitoring camera at a time on all displays, until it is aborted.
class MonitorRoomDemoByEvent : public MonitorRoomDemo {
 public:
  class Param : public MonitorRoomDemoParam {
   public:
    explicit Param(Ref<engine::Camera> initial_camera) : InitialCamera(initial_camera) {}
    void Release() override;

    Ref<engine::Camera> InitialCamera;
  };

  /// Any other parameter starts it with no camera.
  void Play(const MonitorRoomDemoParam* param_base, MonitorRoom& monitor_room) override;
  void Abort() override;
  /// With none the displays show static.
  void ChangeCamera(Ref<engine::Camera> camera);

 private:
  void SwitchCameraOff();
  void ResetDisplays() const;

  std::vector<Ref<MonitorRoomDisplay>> Displays_;  // the room's, while it plays
  Ref<engine::Camera> CurrentMonitorCamera_;
};

}  // namespace game
