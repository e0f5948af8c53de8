/*
 * Carries camera choices from level logic to the object that owns the cameras. The two state
 * machine actions look up a MonitorRoomEvent on their bound object and call it; the timeline clip
 * calls the game-over mode it references when it starts to play. They keep no state of their own:
 * when the target is missing, they log a warning and leave the cameras as they are.
 */
#include "game/flow/monitor/scripting/event_scripting.h"

namespace game {
namespace {

// Returns null after the warning, so a caller has to test the result before it uses the event.
Ref<MonitorRoomEvent> FindEvent(const engine::FsmAction& action, const engine::FsmObject& object) {
  const Ref<MonitorRoomEvent> event = object.Find<MonitorRoomEvent>();
  if (!event) {
    Log::Warning("{0}：MonitorRoomEventがありません。State={1},SceneObject={2}", action.Name(),
                 action.StateName(), action.OwnerName());
  }
  return event;
}

}  // namespace

void MonitorRoomEventChangeCamera::Describe(engine::Fields<MonitorRoomEventChangeCamera>& fields) {
  fields.Add("MonitorRoomEventObject", &MonitorRoomEventChangeCamera::MonitorRoomEventObject_);
  fields.Add("MonitorCameraIndex", &MonitorRoomEventChangeCamera::MonitorCameraIndex_).Note("-1 for static");
  fields.Add("ShowPlayerModel", &MonitorRoomEventChangeCamera::ShowPlayerModel_).Note("only on entering");
}

// The index and the model flag are read when the action runs, so a bound variable counts with its
// value of that moment.
void MonitorRoomEventChangeCamera::Act() {
  if (const auto event = FindEvent(*this, MonitorRoomEventObject_)) {
    event->ChangeMonitorCamera(MonitorCameraIndex_.Value(), ShowPlayerModel_.Value());
  }
}

void MonitorRoomEventEndEvent::Describe(engine::Fields<MonitorRoomEventEndEvent>& fields) {
  fields.Add("MonitorRoomEventObject", &MonitorRoomEventEndEvent::MonitorRoomEventObject_);
  fields.Shorthand("MonitorRoomEventObject");
}

void MonitorRoomEventEndEvent::Act() {
  if (const auto event = FindEvent(*this, MonitorRoomEventObject_)) event->EndEvent();
}

void GameOverMonitorModeChangeCamera::Describe(engine::Fields<GameOverMonitorModeChangeCamera>& fields) {
  fields.Add("_GameOverMonitorMode", &GameOverMonitorModeChangeCamera::Mode);
  fields.Add("_MonitorCameraIndex", &GameOverMonitorModeChangeCamera::MonitorCameraIndex);
}

void GameOverMonitorModeChangeCameraBehaviour::OnPlay() {
  if (!Mode) return Log::Warning("[{0}/{1}] GameOverMonitorModeがありません", Owner().Name(), ClipName());
  Mode->ChangeCamera(MonitorCameraIndex);
}

}  // namespace game
