/*
 * Shows a message over a background in front of the player, pauses the framework while it is up,
 * and can hand over to the calibration. Show and Hide set the wanted state through SetShowing;
 * OnLateUpdate moves the alpha towards it and raises or lowers ShouldCameraBeEnabled_.
 * CoSetVisible waits for that flag before it switches the content and the overlay, so the fade
 * depends on late updates going on during the pause.
 */
#include "game/player/pose/player_pose_warning.h"

#include <utility>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/frame/framework.h"
#include "game/frame/view/camera_rig.h"
#include "game/frame/vr/calibration.h"
#include "game/frame/vr/vr_manager.h"

namespace game {
namespace {

Ref<CameraRig> FindCameraRig() {
  const Ref<VRManager> manager = VRManager::Ready();
  return manager ? manager->GetCameraRig() : nullptr;
}

}  // namespace

void PlayerPoseWarning::Describe(engine::Fields<PlayerPoseWarning>& fields) {
  fields.Add("_ContentRoot", &PlayerPoseWarning::ContentRoot_).Required();
  fields.Add("_WarningBackgroundRoot", &PlayerPoseWarning::WarningBackgroundRoot_).Required();
  fields.Add("_WarningMessageRoot", &PlayerPoseWarning::WarningMessageRoot_).Required();
  fields.Add("_WarningMessages", &PlayerPoseWarning::WarningMessages_);
}

bool PlayerPoseWarning::Show(std::string_view message) {
  Log::Info("Start::PlayerPoseWarning");
  for (const Ref<engine::Text>& text : WarningMessages_) {
    if (text) text->SetText(message);
  }
  ActivateMessageAndBackground(true);
  SetShowing(true);

  const Ref<CameraRig> rig = FindCameraRig();
  if (const Ref<Object> head = rig ? rig->MainCameraTransform() : nullptr) {
    // Only the heading is kept, so the panel stays upright: a head turned 90 degrees and tilted
    // down by 30 gives (0, 90, 0). The pose is taken once, and the panel does not follow the head.
    const float heading = engine::ToEuler(engine::LookRotation(head->Forward())).y;
    Owner().SetPositionAndRotation(head->Position(), engine::Euler(0, heading, 0));
  }
  return true;
}

void PlayerPoseWarning::Hide() {
  Log::Info("Start::Hide:PoseWarning");
  // The message goes at once, while the background stays active to fade out.
  WarningMessageRoot_->Owner().SetActive(false);
  SetShowing(false);
}

void PlayerPoseWarning::ChangeCalibrationMode() {
  Log::Info("End::ChangeCalibrationMode");
  const Ref<Calibration> calibration = Calibration::Find();
  // With no calibration to be found the warning stays as it is.
  if (!calibration) return;
  ActivateMessageAndBackground(false);
  // Both visuals are off by now, but IsShowing_ is still true, so the pause lasts until Hide is
  // called.
  calibration->DisplayCalibration({this, &PlayerPoseWarning::Hide});
}

void PlayerPoseWarning::OnCreate() {
  ActivateMessageAndBackground(false);
  SetShowing(false);
}

void PlayerPoseWarning::OnLateUpdate() {
  // Unscaled time keeps the fade independent of the game's time scale.
  DisplayAlpha_ = engine::MoveTowards(DisplayAlpha_, IsShowing_ ? 1 : 0, Time::UnscaledDelta() / FadeTime);
  ShouldCameraBeEnabled_ = DisplayAlpha_ > 0;
  if (!ShouldCameraBeEnabled_) return;
  WarningBackgroundRoot_->SetAlpha(DisplayAlpha_);
  WarningMessageRoot_->SetAlpha(DisplayAlpha_);
}

void PlayerPoseWarning::SetShowing(bool is_showing) {
  const bool changes = std::exchange(IsShowing_, is_showing) != is_showing;
  // The pause is touched on a change alone, so a second Hide does not lift a pause that something
  // else has set since.
  if (changes && Framework::IsExists()) Framework::Instance()->SetPause(is_showing);
  // An older sequence may still be waiting for the opposite state and would otherwise switch the
  // content later on.
  SettingVisible_.Stop();
  SettingVisible_ = Run(CoSetVisible(is_showing));
}

void PlayerPoseWarning::ActivateMessageAndBackground(bool active) {
  WarningMessageRoot_->Owner().SetActive(active);
  WarningBackgroundRoot_->Owner().SetActive(active);
}

// Showing waits for the first alpha above 0, and hiding for the alpha to come back to 0, so the
// content stays active throughout the fade.
engine::Sequence PlayerPoseWarning::CoSetVisible(bool visible) {
  while (ShouldCameraBeEnabled_ != visible) co_await engine::NextFrame();
  ContentRoot_->SetActive(visible);
  if (const Ref<CameraRig> rig = FindCameraRig())
    rig->EnableOverlayDraw(visible || Calibration::IsUnderWay());
  Log::Info("End::SetVisible:PoseWarning:{0}", visible);
}

}  // namespace game
