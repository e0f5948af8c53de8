#pragma once

#include "game/frame/prelude.h"

namespace game {

/// One step of a volume bar, with four looks: on or off, plain or highlighted.
class VolumeButton : public engine::Component {
 public:
  static void Describe(engine::Fields<VolumeButton>& fields);

  /// `on_pressed` is given the step's volume.
  void Initialize(engine::Callback<int32_t> on_pressed, int32_t volume);
  /// The step shows as on when `volume` reaches its own.
  void SetButtonState(int32_t volume);
  void ButtonTriggered();
  void Highlight(bool pointer_on);

 private:
  int32_t Volume_ = 0;
  Ref<Object> VolumeOn_;
  Ref<Object> VolumeOff_;
  Ref<Object> VolumeOnHighlight_;
  Ref<Object> VolumeOffHighlight_;
  engine::Callback<int32_t> OnPressed_;
  bool IsActive_ = true;      // it shows as on
  bool IsTriggered_ = false;  // its own press is being handled, so the pointer is on it
};

}  // namespace game
