#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/frame/frame_order.h"
#include "game/frame/prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class VRManager;

/// The overlay that pauses the game until the right controllers are connected and the player has pressed a
/// button or recentred the view. It runs on unscaled time.
class Calibration : public engine::Component {
 public:
  enum class State { Inactive, VRInitialization, ControllerDetection, HMDCalibration };

  static constexpr float FadeTime = 0.3f;  // seconds

  static void Describe(engine::Fields<Calibration>& fields);

  /// The framework's; none without one.
  static Ref<Calibration> Find();
  /// Whether there is one and it is calibrating.
  static bool IsUnderWay() { return Find() && Find()->IsCalibrating(); }

  /// Refused, and the callback dropped, while the overlay shows or fades.
  void DisplayCalibration(engine::Callback<> on_calibration_finish);
  void HideCalibration();
  /// From the opening until the background has faded out.
  bool IsCalibrating() const { return IsCalibrating_; }
  bool IsShowing() const { return IsShowing_; }
  State CurrentState() const { return CurrentState_; }

  void OnControllersStatusChanged();
  /// Hands a playable set of controllers to the controller component; else names the caption that says why
  /// not.
  bool IsControllerSetValid(const VRManager& vr_manager, std::string_view& error_message_id);
  void SetMessage(const std::string& message);

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;
  int UpdatePriority() const override { return UpdateOrder::Calibration; }

  void ShowOverlay();
  void ShowCaption(std::string_view id);
  void BeginControllerDetection(const VRManager& vr_manager);
  bool DetectControllers();
  engine::Sequence CoCalibration();
  engine::Sequence CoClose();
  engine::Sequence HideCamera();

  Ref<Object> CalibrationRoot_;
  std::vector<Ref<engine::Text>> CalibrationMessages_;
  Ref<engine::CanvasGroup> BackgroundCanvasGroup_;
  Ref<Object> ContentRoot_;
  float BeforeAcceptingInputTime_ = 1;  // seconds after the opening

  engine::Callback<> OnCalibrationFinish_;
  engine::SequenceHandle Calibrating_;
  State CurrentState_ = State::Inactive;
  float DisplayAlpha_ = 0;
  float BeforeAcceptingInputTimer_ = 0;
  bool IsCalibrateControllers_ = false;
  bool IsShowing_ = false;
  bool IsCalibrating_ = false;
  bool ActionButtonDown_ = false;  // the closing input has been taken
  bool IsAcceptingInput_ = false;
  bool WaitBeforeEraseChair_ = false;  // the closing input was a recentre
  bool AddDelegate_ControllersStatusChanged_ = false;
};

}  // namespace game
