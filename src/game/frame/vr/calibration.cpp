/*
 * Runs the screen that pauses the game while controllers are detected and the player confirms the
 * view. DisplayCalibration starts CoCalibration, which waits for VR, then polls the controllers
 * and shows captions; OnUpdate watches for the confirming input and starts CoClose. CurrentState_
 * steers both, going from VRInitialization through ControllerDetection to HMDCalibration and back
 * to Inactive. IsShowing_ covers the time the content is up, and IsCalibrating_ lasts on until
 * OnLateUpdate has faded the background out.
 */
#include "game/frame/vr/calibration.h"

#include <algorithm>
#include <utility>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/frame/captions/caption_manager.h"
#include "game/frame/framework.h"
#include "game/frame/player_link.h"
#include "game/frame/view/camera_rig.h"
#include "game/frame/vr/controller_choice.h"
#include "game/frame/vr/vr_controller.h"

namespace game {
namespace {

constexpr float DetectionInterval = 1;      // seconds between checks of the controllers
constexpr float RecenteredViewTime = 0.5f;  // seconds for which the recentred overlay stays

void SetCameraDistanceCheck(bool enabled) {
  if (const auto player = PlayerLink::Find()) player->SetEnableCameraDistanceCheck(enabled);
}

void SetOverlay(bool enabled) {
  const Ref<VRManager> manager = VRManager::Ready();
  if (manager && manager->GetCameraRig()) manager->GetCameraRig()->EnableOverlayDraw(enabled);
}

}  // namespace

void Calibration::Describe(engine::Fields<Calibration>& fields) {
  fields.Add("_CalibrationRoot", &Calibration::CalibrationRoot_).Required();
  fields.Add("_CalibrationMessages", &Calibration::CalibrationMessages_);
  fields.Add("_BackgroundCanvasGroup", &Calibration::BackgroundCanvasGroup_).Required();
  fields.Add("_ContentRoot", &Calibration::ContentRoot_).Required();
  fields.Add("_BeforeAcceptingInputTime", &Calibration::BeforeAcceptingInputTime_);
}

Ref<Calibration> Calibration::Find() {
  return Framework::IsExists() ? Framework::Instance()->GetCalibration() : nullptr;
}

void Calibration::DisplayCalibration(engine::Callback<> on_calibration_finish) {
  // IsCalibrating_ also refuses a new display during the fade-out. The callback of a refused call
  // is dropped, not run.
  if (IsCalibrating_ || IsShowing_) return Log::Info("Cancel DisplayCalibration");

  Log::Info("Start::DisplayCalibration");
  BeforeAcceptingInputTimer_ = 0;
  IsAcceptingInput_ = false;
  IsCalibrateControllers_ = false;
  OnCalibrationFinish_ = std::move(on_calibration_finish);
  // CoCalibration loops without end, so the one from an earlier display may still be idling.
  Calibrating_.Stop();

  Framework::Instance()->SetPause(true);
  Calibrating_ = Run(CoCalibration());
  SetCameraDistanceCheck(false);
  if (const Ref<VRManager> manager = VRManager::Ready()) manager->SetRecentered(false);
  Log::Info("End::DisplayCalibration");
}

void Calibration::HideCalibration() {
  Log::Info("Start::HideCalibration");
  CurrentState_ = State::Inactive;
  // From here OnLateUpdate fades the background, and HideCamera waits for that before it hides the
  // root.
  IsShowing_ = false;
  ContentRoot_->SetActive(false);
  Framework::Instance()->SetPause(false);
  SetCameraDistanceCheck(true);
  Run(HideCamera());
  Log::Info("End::HideCalibration");
}

void Calibration::OnControllersStatusChanged() {
  // A change after detection sends the screen back to check the controllers again, and one while
  // it is closed opens it with no finish callback. In the other states CoCalibration has yet to
  // accept a set, so there is nothing to do.
  if (CurrentState_ == State::HMDCalibration) {
    CurrentState_ = State::ControllerDetection;
  } else if (CurrentState_ == State::Inactive) {
    DisplayCalibration(nullptr);
  }
}

bool Calibration::IsControllerSetValid(const VRManager& vr_manager, std::string_view& error_message_id) {
  ControllerChoice choice = ChooseControllers(vr_manager.SystemInfo());
  error_message_id = choice.ErrorMessageId;
  if (choice.Accepted.empty()) return false;
  vr_manager.Controller()->SetActiveControllersInfo(std::move(choice.Accepted));
  // Kept for CoClose, which calibrates the controllers once the screen has been closed.
  IsCalibrateControllers_ = choice.NeedsCalibration;
  return true;
}

void Calibration::SetMessage(const std::string& message) {
  for (const Ref<engine::Text>& text : CalibrationMessages_) {
    if (text) text->SetText(message);
  }
}

void Calibration::OnCreate() { CalibrationRoot_->SetActive(false); }

void Calibration::OnUpdate() {
  if (CurrentState_ == State::Inactive) return;
  if (!IsAcceptingInput_) {
    // Unscaled time runs on while the game is paused. The count starts with the display, so time
    // spent on detection is part of the delay.
    BeforeAcceptingInputTimer_ += Time::UnscaledDelta();
    IsAcceptingInput_ = BeforeAcceptingInputTimer_ > BeforeAcceptingInputTime_;
  }
  if (CurrentState_ != State::HMDCalibration || !IsAcceptingInput_ || ActionButtonDown_) return;

  // HMDCalibration is reached after CoCalibration has found VR ready, so the instance is used
  // without a test.
  VRManager& manager = *VRManager::Instance();
  if (!manager.Controller()->GetActionButtonDown() && !manager.IsRecentered()) return;
  WaitBeforeEraseChair_ = manager.IsRecentered();
  manager.SetRecentered(false);
  // Stays set until CoClose clears it, so that one confirmation starts one closing.
  ActionButtonDown_ = true;
  Run(CoClose());
}

void Calibration::OnLateUpdate() {
  if (IsShowing_) return;
  // With frames of a quarter of FadeTime, alpha goes 0.75, 0.5, 0.25, 0; at 0 the flag that blocks
  // a new display is released.
  DisplayAlpha_ = std::max(DisplayAlpha_ - Time::UnscaledDelta() / FadeTime, 0.0f);
  if (DisplayAlpha_ > 0) {
    BackgroundCanvasGroup_->SetAlpha(DisplayAlpha_);
  } else {
    IsCalibrating_ = false;
  }
}

void Calibration::OnDestroy() {
  if (const Ref<VRController> controller = VRController::Ready()) {
    controller->OnControllersStatusChanged.Remove(this, &Calibration::OnControllersStatusChanged);
  }
}

void Calibration::ShowOverlay() {
  DisplayAlpha_ = 1;
  IsShowing_ = true;
  CalibrationRoot_->SetActive(true);
  BackgroundCanvasGroup_->SetAlpha(1);
  BackgroundCanvasGroup_->Owner().SetActive(true);
  IsCalibrating_ = true;
  ContentRoot_->SetActive(true);
}

void Calibration::ShowCaption(std::string_view id) {
  if (CaptionManager::IsExists()) SetMessage(CaptionManager::Instance()->GetCaption(id));
}

void Calibration::BeginControllerDetection(const VRManager& vr_manager) {
  const Object& center = *vr_manager.CameraCenter();
  CalibrationRoot_->SetPositionAndRotation(center.Position(), center.Rotation());
  SetOverlay(true);
  CurrentState_ = State::ControllerDetection;
  // This runs again at a later display, so the flag keeps the handler from being added twice.
  if (!std::exchange(AddDelegate_ControllersStatusChanged_, true)) {
    vr_manager.Controller()->OnControllersStatusChanged.Add(this, &Calibration::OnControllersStatusChanged);
  }
}

bool Calibration::DetectControllers() {
  const VRManager& manager = *VRManager::Instance();
  std::string_view error_message_id;
  const bool is_valid = IsControllerSetValid(manager, error_message_id);
  // A valid set is watched for changes, which OnControllersStatusChanged handles; an invalid one
  // is checked again by CoCalibration after DetectionInterval.
  manager.Controller()->SetCheckControllersStatus(is_valid);
  if (is_valid) {
    CurrentState_ = State::HMDCalibration;
  } else {
    ShowCaption(error_message_id);
  }
  return is_valid;
}

engine::Sequence Calibration::CoCalibration() {
  ShowOverlay();
  CurrentState_ = State::VRInitialization;
  if (!VRManager::Ready()) {
    ShowCaption("Calibration.Message.VRInitializing");
    while (!VRManager::Ready()) co_await engine::NextFrame();
  }
  BeginControllerDetection(*VRManager::Instance());
  Log::Info("Middle::Calibration::CoCalibration()");

  while (true) {
    if (CurrentState_ == State::HMDCalibration) {
      ShowCaption("Calibration.Message.OculusQuest");
    } else if (CurrentState_ == State::ControllerDetection && !DetectControllers()) {
      co_await engine::RealSeconds(DetectionInterval);
      continue;
    }
    co_await engine::NextFrame();
  }
}

engine::Sequence Calibration::CoClose() {
  if (WaitBeforeEraseChair_) {
    // Leaving HMDCalibration before the wait matters: a controller change would otherwise set
    // ControllerDetection while the screen is closing. As Inactive it asks for a new display,
    // which is refused because IsShowing_ is still true.
    CurrentState_ = State::Inactive;
    co_await engine::RealSeconds(RecenteredViewTime);
  }
  HideCalibration();
  co_await engine::NextFrame();

  if (IsCalibrateControllers_) VRManager::Instance()->Controller()->CalibrateControllers();
  ActionButtonDown_ = false;
  // Taken out before it runs, so that a callback stored during the call is not wiped afterwards.
  // The background may still be fading at this point.
  std::exchange(OnCalibrationFinish_, nullptr)();
}

engine::Sequence Calibration::HideCamera() {
  // An overlay that has been opened again in the meantime is not this sequence's to hide.
  while (IsCalibrating_ && !IsShowing_) co_await engine::NextFrame();
  if (IsShowing_) co_return;

  CalibrationRoot_->SetActive(false);
  const auto player = PlayerLink::Find();
  // The overlay stays on while the player's pose warning is showing, and goes off when there is no
  // player.
  SetOverlay(player && player->IsPoseWarningShowing());
  Log::Info("End::Calibration::HideCamera");
}

}  // namespace game
