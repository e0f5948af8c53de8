#pragma once

#include <string_view>
#include <vector>

#include "game/frame/prelude.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

/// The message that asks the player to sit back. It pauses the game, and fades in unscaled time.
class PlayerPoseWarning : public engine::Component {
 public:
  static constexpr float FadeTime = 0.3f;  // seconds

  static void Describe(engine::Fields<PlayerPoseWarning>& fields);

  bool IsShowing() const { return IsShowing_; }
  /// Puts it in front of the head. Always true.
  bool Show(std::string_view message);
  /// Pops a pause only if it holds one.
  void Hide();
  /// Gives way to the calibration. It counts as showing until it is hidden.
  void ChangeCalibrationMode();

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  void SetShowing(bool is_showing);
  void ActivateMessageAndBackground(bool active);
  engine::Sequence CoSetVisible(bool visible);

  Ref<Object> ContentRoot_;
  Ref<engine::CanvasGroup> WarningBackgroundRoot_;
  Ref<engine::CanvasGroup> WarningMessageRoot_;
  std::vector<Ref<engine::Text>> WarningMessages_;

  engine::SequenceHandle SettingVisible_;
  float DisplayAlpha_ = 0;
  bool IsShowing_ = false;  // and so holding a pause
  bool ShouldCameraBeEnabled_ = false;
};

}  // namespace game
