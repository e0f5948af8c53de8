/*
 * Switches between the out-of-game screens and sends the scene's state machine the events that
 * move it on. The logo screen advances by itself from the update hook, while the other steps are
 * requested by handlers and other components. IsBusy_ is raised when a step is requested and
 * lowered by ShowScreen, which keeps one request from being sent twice.
 */
#include "game/flow/screens/outgame_main.h"

#include "game/flow/areas/game_manager.h"
#include "game/flow/screens/screen_utils.h"
#include "game/frame/framework.h"
#include "game/frame/save/save_data_manager.h"
#include "game/frame/vr/calibration.h"
#include "game/frame/vr/vr_controller.h"
#include "game/frame/vr/vr_manager.h"

namespace game {
namespace {

// Without a manager or a controller the button counts as not pressed, so the logo then ends by its
// timeout alone.
bool IsActionButtonDown() {
  const Ref<VRController> controller = VRManager::IsExists() ? VRManager::Instance()->Controller() : nullptr;
  return controller && controller->GetActionButtonDown();
}

}  // namespace

void OutgameMain::Describe(engine::Fields<OutgameMain>& fields) {
  fields.Add("FSM", &OutgameMain::FSM_).Required();
  fields.Add("_Screens", &OutgameMain::Screens_).Note("in the order of OutgameMain.Screen");
  fields.Add("_LogoToNextScreenTimeout", &OutgameMain::LogoToNextScreenTimeout_);
  fields.Handler("ShowScreen", &OutgameMain::ShowScreen);
  fields.Handler("DisplayCalibration", &OutgameMain::DisplayCalibration);
  fields.Handler("GoToTitle", &OutgameMain::GoToTitle);
  fields.Handler("GoToLogo", &OutgameMain::GoToLogo);
  fields.Handler("DebugClearAllTrophies", &OutgameMain::DebugClearAllTrophies);
  fields.Handler("ExportSaveData", &OutgameMain::ExportSaveData);
}

void OutgameMain::OnCreate() {
  for (const Ref<Object>& screen : Screens_) SetShown(screen, false);
}

void OutgameMain::OnUpdate() {
  if (CurrentScreen_ != Screen::Logo) return;
  LogoToNextScreenTimer_ += Time::Delta();
  // The timer runs on while a request is pending, but the busy flag keeps a second event from
  // being sent in later frames.
  if (IsBusy_ || !(IsActionButtonDown() || LogoToNextScreenTimer_ > LogoToNextScreenTimeout_)) return;

  IsBusy_ = true;  // before the event, whose answer clears it
  const Ref<SaveDataManager> saves = SaveDataManager::Instance();
  // The flag is read and cleared in one step and saved at once, so the language screen is offered
  // by the logo on the first play only.
  const bool is_first_play = std::exchange(saves->GetSystemData().IsFirstPlay, false);
  if (is_first_play) saves->SaveSystemData();
  FSM_->SendEvent(is_first_play ? "LANGUAGE" : "CALIBRATION");
}

void OutgameMain::ShowScreen(Screen screen) {
  CurrentScreen_ = screen;
  // The enum value is the index into Screens_, so a new screen must take the same place in both,
  // and ScreenCount must grow with them.
  for (size_t i = 0; i < ScreenCount; ++i) SetShown(Screens_[i], i == static_cast<size_t>(screen));
  IsBusy_ = false;
}

void OutgameMain::DisplayCalibration() {
  ShowScreen(Screen::Calibration);
  // A request still waiting from an earlier call is dropped; otherwise both would go on to ask for
  // the overlay.
  CalibrationRequest_.Stop();
  CalibrationRequest_ = Run(CoDisplayCalibration());
}

engine::Sequence OutgameMain::CoDisplayCalibration() {
  const Ref<Calibration> calibration = Framework::Instance()->GetCalibration();
  // A change of controllers opens the overlay by itself, and an open overlay refuses the request.
  co_await engine::While([calibration] { return calibration->IsCalibrating() || calibration->IsShowing(); });
  calibration->DisplayCalibration({this, [this] { FSM_->SendEvent("INTRO"); }});
}

void OutgameMain::GoToTitle() {
  if (!std::exchange(IsBusy_, true)) FSM_->SendEvent("TITLE");
}

// The busy flag is not checked here. The caller is expected to have raised it beforehand, as the
// save-slot screen does.
void OutgameMain::StartIngame(const UserData& user_data) {
  if (GameManager::IsExists()) GameManager::Instance()->SetRestartAreaName("");
  FSM_->SendEvent(user_data.CurrentAreaInfo ? "CONTINUE" : "NEWGAME");
}

}  // namespace game
