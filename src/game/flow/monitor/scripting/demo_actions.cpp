/*
 * Runs a monitor room demo as one step of a state machine. OnEnter builds the parameter for the
 * chosen type and enters the room, with an instance of the template for types other than
 * PlayVideo. OnUpdate waits until the demo's object is inactive, destroys the instance and
 * finishes. The player is still in the room then; ExitMonitorRoom is the separate action that
 * leaves it.
 */
#include "game/flow/monitor/scripting/demo_actions.h"

#include "game/flow/monitor/demos/monitor_room_demo_credit.h"
#include "game/flow/monitor/demos/monitor_room_demo_intro.h"
#include "game/flow/monitor/demos/monitor_room_demo_play_video.h"
#include "game/frame/save/save_data_manager.h"
#include "game/frame/vr/vr_controller.h"
#include "game/scripting/bridge/fsm_to_timeline_variables.h"

namespace game {
namespace {

// Gives an empty string both without a save manager and when no language is saved.
std::string SavedLanguage() {
  return SaveDataManager::IsExists() ? SaveDataManager::Instance()->GetSystemData().Language.value_or("")
                                     : "";
}

}  // namespace

void PlayMonitorRoomDemo::Describe(engine::Fields<PlayMonitorRoomDemo>& fields) {
  fields.Add("DemoType", &PlayMonitorRoomDemo::DemoType_);
  fields.Add("VideoClipName", &PlayMonitorRoomDemo::VideoClipName_);
  fields.Add("AdditionalVideoClipNames", &PlayMonitorRoomDemo::AdditionalVideoClipNames_);
  fields.Add("CreditBGMId", &PlayMonitorRoomDemo::CreditBGMId_).Note("for Credit: a variable");
  fields.Add("DemoTemplate", &PlayMonitorRoomDemo::DemoTemplate_).Note("for all but PlayVideo");
  fields.Add("ExitCameraLocator", &PlayMonitorRoomDemo::ExitCameraLocator_).Note("the eyes after leaving");
  fields.Add("SoundIDVariable", &PlayMonitorRoomDemo::SoundIDVariable_).Note("for PlayVideo: a variable");
}

void PlayMonitorRoomDemo::OnEnter() {
  IsRequestAbort_ = false;
  MonitorRoom_ = RegisteredMonitorRoom();
  // Without a room nothing starts, and the next OnUpdate finishes the action at once.
  if (!MonitorRoom_) return;
  const std::shared_ptr<MonitorRoomDemoParam> param = MakeParam();
  param->ExitTransform = ExitCameraLocator_.Value();
  // A null demo makes the room pick its built-in one by the type of the parameter.
  MonitorRoom_->Enter(param, DemoType_ == MonitorRoomDemoType::PlayVideo ? nullptr : InstantiateDemo(), false,
                      true);
}

std::shared_ptr<MonitorRoomDemoParam> PlayMonitorRoomDemo::MakeParam() const {
  const std::string& name = VideoClipName_.Value();
  const std::vector<std::string>& extras = AdditionalVideoClipNames_.Value();
  switch (DemoType_) {
    case MonitorRoomDemoType::PlayVideo:
      return std::make_shared<MonitorRoomDemoPlayVideo::Param>(name, extras, SoundIDVariable_.Snapshot(),
                                                               true);
    case MonitorRoomDemoType::Credit: return std::make_shared<MonitorRoomDemoCredit::Param>(name, extras);
    case MonitorRoomDemoType::Intro: {
      auto param = std::make_shared<MonitorRoomDemoIntro::Param>(name, extras, SavedLanguage());
      // Makes Exit put back the function mask that was saved on entering.
      param->IsRevertFunctionMask = true;
      return param;
    }
    // ExternalVideo comes here. Its demo normally comes from the template; if that yields none,
    // this parameter type makes the room fall back on its built-in video demo.
    default: return std::make_shared<MonitorRoomDemoPlayVideo::Param>(name, extras, std::nullopt, false);
  }
}

Ref<MonitorRoomDemo> PlayMonitorRoomDemo::InstantiateDemo() {
  // The instance is kept even if it holds no demo, so that OnUpdate still destroys it.
  DemoInstance_ = DemoTemplate_ ? &DemoTemplate_->Instantiate() : nullptr;
  const Ref<MonitorRoomDemo> demo = DemoInstance_ ? DemoInstance_->GetComponent<MonitorRoomDemo>() : nullptr;
  if (!demo) {
    Log::Warning("PlayMonitorRoomDemo：DemoTemplateにデモがありません。State={0},SceneObject={1}",
                 StateName(), OwnerName());
  } else if (DemoType_ == MonitorRoomDemoType::Credit) {
    // InstantiateDemo runs before Enter, so the variable is in place when the demo starts to play.
    FsmToTimelineVariables& variables = VideoDemo::VariablesOn(*DemoInstance_);
    if (!CreditBGMId_.IsUnbound()) variables.AddVariable(CreditBGMId_.Snapshot());
  } else if (DemoType_ == MonitorRoomDemoType::ExternalVideo) {
    auto* const director = DemoInstance_->GetComponent<engine::PlayableDirector>();
    if (director) MonitorRoom_->BindDisplaysToTimeline(*director);
  }
  return demo;
}

bool PlayMonitorRoomDemo::WantsToSkipCredits() const {
  // One abort per run is enough, and only credits can be skipped. The caller has already checked
  // that there is a room.
  if (IsRequestAbort_ || DemoType_ != MonitorRoomDemoType::Credit) return false;
  const Ref<VRController> controller = VRController::Ready();
  return controller && controller->GetPointerButtonDown() && !MonitorRoom_->IsLoading();
}

void PlayMonitorRoomDemo::OnUpdate() {
  if (MonitorRoom_) {
    if (WantsToSkipCredits()) {
      // The demo may need more time to end, so the check below still decides when to go on.
      MonitorRoom_->Abort();
      IsRequestAbort_ = true;
    }
    if (!MonitorRoom_->IsDemoFinished()) return;
    // The room forgets the demo before its object is destroyed below, so it is not left holding
    // it.
    MonitorRoom_->ClearCurrentDemo();
  }
  if (const auto instance = std::exchange(DemoInstance_, nullptr)) instance->Destroy();
  Finish();
}

void ExitMonitorRoom::Act() {
  if (const Ref<MonitorRoom> room = RegisteredMonitorRoom()) room->Exit(false);
}

}  // namespace game
