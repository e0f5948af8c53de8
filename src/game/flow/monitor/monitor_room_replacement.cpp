#include "game/flow/monitor/monitor_room_replacement.h"

#include "game/flow/areas/game_manager.h"

namespace game {

void MonitorRoomReplacement::OnCreate() {
  PreviousMonitorRoom_ = RegisteredMonitorRoom();
  MonitorRoom::OnCreate();
}

// The next area is created before this one is destroyed, so its replacement may have taken over by now.
void MonitorRoomReplacement::OnDestroy() {
  MonitorRoom::OnDestroy();
  const Ref<MonitorRoom> registered = RegisteredMonitorRoom();
  if (registered == this) {
    if (PreviousMonitorRoom_) GameManager::Instance()->SetMonitorRoom(PreviousMonitorRoom_);
    return;
  }
  auto successor = registered.As<MonitorRoomReplacement>();
  while (successor && successor->PreviousMonitorRoom_ != this) {
    successor = successor->PreviousMonitorRoom_.As<MonitorRoomReplacement>();
  }
  if (successor) successor->PreviousMonitorRoom_ = PreviousMonitorRoom_;
}

}  // namespace game
