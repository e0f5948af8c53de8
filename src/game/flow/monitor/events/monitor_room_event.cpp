/*
 * Opens the monitor room on one of an area's cameras, switches between them and leaves again. The
 * held room is the state: while there is none, ChangeMonitorCamera enters; afterwards it only
 * passes the camera on, until EndEvent empties it.
 */
#include "game/flow/monitor/events/monitor_room_event.h"

#include "game/flow/monitor/monitor_room.h"

namespace game {

void MonitorRoomEvent::Describe(engine::Fields<MonitorRoomEvent>& fields) {
  fields.Add("_MonitoringCameras", &MonitorRoomEvent::MonitoringCameras_);
  fields.Add("_DemoEvent", &MonitorRoomEvent::DemoEvent_).Required().Note("on an object of its own");
  fields.Add("_PlayEnvSound", &MonitorRoomEvent::PlayEnvSound_);
  fields.Add("_EnvSoundFadeInTime", &MonitorRoomEvent::EnvSoundFadeInTime_);
  fields.Add("_EnvSoundFadeOutTime", &MonitorRoomEvent::EnvSoundFadeOutTime_);
}

void MonitorRoomEvent::OnCreate() {
  for (const Ref<engine::Camera>& camera : MonitoringCameras_) {
    if (!camera) continue;
    if (camera->Depth() == 0) camera->SetDepth(-1);
    camera->Owner().SetActive(false);
  }
}

Ref<engine::Camera> MonitorRoomEvent::CameraAt(int32_t index) const {
  // A negative index asks for static on purpose and logs nothing. With three cameras, 0 to 2 are
  // found, 3 logs a warning and -1 does not.
  if (index < 0) return nullptr;
  if (index < std::ssize(MonitoringCameras_)) return MonitoringCameras_[index];
  Log::Warning("{0}：監視カメラ{1}番はありません", Name(), index);
  return nullptr;
}

void MonitorRoomEvent::ChangeMonitorCamera(int32_t camera_index, bool show_player_model) {
  if (!DemoEvent_) return Log::Warning("{0}：_DemoEventがありません", Name());
  const Ref<engine::Camera> camera = CameraAt(camera_index);
  if (IsPlaying()) return DemoEvent_->ChangeCamera(camera);

  MonitorRoom_ = RegisteredMonitorRoom();
  if (!MonitorRoom_) return Log::Warning("{0}：モニタールームがありません", Name());
  const auto param = std::make_shared<MonitorRoomDemoByEvent::Param>(camera);
  MonitorRoom_->Enter(param, DemoEvent_, false, show_player_model);
  // The room still shares this parameter, but Play ran inside Enter and has already read the
  // camera from it.
  param->Release();
  if (PlayEnvSound_ && SoundManager::IsExists()) {
    EnvSoundHandle_ = SoundManager::Instance()->Play2D("EnvSoundMonitorRoom", 1, true, EnvSoundFadeInTime_);
  }
}

void MonitorRoomEvent::EndEvent() {
  if (DemoEvent_) DemoEvent_->Abort();
  // Emptied before the call, so a second EndEvent, such as the one from OnDestroy, does not leave
  // the room again.
  if (const auto room = std::exchange(MonitorRoom_, nullptr)) room->Exit(false);
  if (EnvSoundHandle_ && SoundManager::IsExists()) {
    SoundManager::Instance()->Stop(std::exchange(EnvSoundHandle_, {}), EnvSoundFadeOutTime_);
  }
}

}  // namespace game
