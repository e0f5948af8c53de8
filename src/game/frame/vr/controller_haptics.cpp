/*
 * Sends one vibration request on entering the state. While no controller is ready, each update
 * tries again, and the first success finishes the action.
 */
#include "game/frame/vr/controller_haptics.h"

#include "game/frame/vr/vr_controller.h"

namespace game {
namespace {

constexpr float Frequency = 0.9f;
constexpr float Amplitude = 0.15f;

}  // namespace

void ControllerHaptics::Describe(engine::Fields<ControllerHaptics>& fields) {
  fields.Add("VibrationTime", &ControllerHaptics::VibrationTime_);
}

void ControllerHaptics::OnEnter() {
  // Finishing here keeps a zero or negative time from reaching SetHaptics or being retried.
  if (VibrationTime_.Value() <= 0) {
    Log::Warning("{0}-{1}: 指定した振動時間は0秒以下", OwnerName(), StateName());
    Finish();
  } else if (!TrySend()) {
    Log::Warning("{0}-{1}: VRManager未初期化", OwnerName(), StateName());
  }
}

bool ControllerHaptics::TrySend() {
  const Ref<VRController> controller = VRController::Ready();
  if (!controller) return false;
  controller->SetHaptics(VibrationTime_.Value(), Frequency, Amplitude);
  Finish();
  return true;
}

}  // namespace game
