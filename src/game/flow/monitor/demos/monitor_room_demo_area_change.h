#pragma once

#include "game/flow/monitor/demos/timeline_demo.h"

namespace game {

class Room;

/// Between two areas: an exit's monitoring camera watches the partner push the wheelchair out of the old
/// room.
class MonitorRoomDemoAreaChange : public TimelineDemo {
 public:
  class Param : public MonitorRoomDemoParam {
   public:
    Param(Ref<Room> room, int32_t exit_no) : CurrentRoom(room), ExitNo(exit_no) {}
    void Release() override;

    Ref<Room> CurrentRoom;
    int32_t ExitNo;
  };

  // Seconds.
  static constexpr float EnvSoundFadeInTime = 1;
  static constexpr float EnvSoundFadeOutTime = 1;

  void Play(const MonitorRoomDemoParam* param_base, MonitorRoom& monitor_room) override;

 private:
  engine::Sequence CoDemo(Ref<Room> current_room, int32_t exit_no);
};

}  // namespace game
