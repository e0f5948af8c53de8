/*
 * Keeps one monitoring camera's object active at a time and tells the displays whether there is a
 * picture. Play copies the room's displays, ChangeCamera may then follow repeatedly, and Abort
 * switches the camera off and lets the displays go.
 */
#include "game/flow/monitor/events/monitor_room_demo_by_event.h"

#include "game/flow/monitor/monitor_room.h"

namespace game {

void MonitorRoomDemoByEvent::Param::Release() {
  MonitorRoomDemoParam::Release();
  InitialCamera = nullptr;
}

void MonitorRoomDemoByEvent::Play(const MonitorRoomDemoParam* param_base, MonitorRoom& monitor_room) {
  Displays_ = monitor_room.Displays();
  ResetDisplays();
  const auto* const param = dynamic_cast<const Param*>(param_base);
  ChangeCamera(param ? param->InitialCamera : nullptr);
  Owner().SetActive(true);
}

void MonitorRoomDemoByEvent::ChangeCamera(Ref<engine::Camera> camera) {
  // The old camera goes off before the new one comes on, so asking for the current camera again
  // still ends with it active.
  SwitchCameraOff();
  CurrentMonitorCamera_ = camera;
  for (const Ref<MonitorRoomDisplay>& display : Displays_) {
    if (display) display->Noise(!camera);
  }
  if (camera) camera->Owner().SetActive(true);
}

void MonitorRoomDemoByEvent::Abort() {
  SwitchCameraOff();
  ResetDisplays();
  Displays_.clear();
  End();
}

void MonitorRoomDemoByEvent::SwitchCameraOff() {
  if (const auto camera = std::exchange(CurrentMonitorCamera_, nullptr)) camera->Owner().SetActive(false);
}

void MonitorRoomDemoByEvent::ResetDisplays() const {
  for (const Ref<MonitorRoomDisplay>& display : Displays_) {
    if (display) display->ChangeDefault();
  }
}

}  // namespace game
