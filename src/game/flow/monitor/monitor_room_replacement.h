#pragma once

#include "game/flow/monitor/monitor_room.h"

namespace game {

/// A monitor room that an area brings along. It stands in for the registered one while it exists.
class MonitorRoomReplacement : public MonitorRoom {
 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<MonitorRoom> PreviousMonitorRoom_;
};

}  // namespace game
