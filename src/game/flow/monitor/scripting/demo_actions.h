// How level logic uses the monitor room outside an area change.
#pragma once

#include "engine/assets/template.h"
#include "engine/fsm/fsm_action.h"
#include "game/flow/monitor/monitor_room.h"

namespace game {

/// Enters the monitor room with a demo, and finishes with that. The player stays in the room afterwards.
/// A press of the switch cuts the credits short.
class PlayMonitorRoomDemo : public engine::FsmAction {
 public:
  enum class MonitorRoomDemoType { PlayVideo, Credit, Intro, MultiMonitorVideo, ExternalVideo };

  static void Describe(engine::Fields<PlayMonitorRoomDemo>& fields);

 private:
  void OnEnter() override;
  void OnUpdate() override;

  std::shared_ptr<MonitorRoomDemoParam> MakeParam() const;
  Ref<MonitorRoomDemo> InstantiateDemo();
  bool WantsToSkipCredits() const;

  MonitorRoomDemoType DemoType_ = MonitorRoomDemoType::PlayVideo;
  engine::FsmString VideoClipName_ = "";
  engine::FsmStrings AdditionalVideoClipNames_;
  engine::FsmString CreditBGMId_;
  std::shared_ptr<engine::Template> DemoTemplate_;
  engine::FsmObject ExitCameraLocator_;
  engine::FsmString SoundIDVariable_;

  Ref<MonitorRoom> MonitorRoom_;
  Ref<Object> DemoInstance_;
  bool IsRequestAbort_ = false;
};

/// Leaves the monitor room.
class ExitMonitorRoom : public engine::InstantAction {
  void Act() override;
};

}  // namespace game
