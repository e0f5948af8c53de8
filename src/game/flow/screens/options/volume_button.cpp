/*
 * Draws one step of a volume bar as on or off and reports a press with the step's own volume. The
 * press comes back through SetButtonState while IsTriggered_ is still set, which is how the step
 * knows to turn on in its highlighted look.
 */
#include "game/flow/screens/options/volume_button.h"

#include "game/flow/screens/screen_utils.h"

namespace game {

void VolumeButton::Describe(engine::Fields<VolumeButton>& fields) {
  fields.Add("_Volume", &VolumeButton::Volume_).Range(0, 100);
  fields.Add("_VolumeOn", &VolumeButton::VolumeOn_);
  fields.Add("_VolumeOff", &VolumeButton::VolumeOff_);
  fields.Add("_VolumeOnHighlight", &VolumeButton::VolumeOnHighlight_);
  fields.Add("_VolumeOffHighlight", &VolumeButton::VolumeOffHighlight_);
  fields.Handler("ButtonTriggered", &VolumeButton::ButtonTriggered);
  fields.Handler("Highlight", &VolumeButton::Highlight);
}

void VolumeButton::Initialize(engine::Callback<int32_t> on_pressed, int32_t volume) {
  OnPressed_ = std::move(on_pressed);
  SetButtonState(volume);
}

void VolumeButton::SetButtonState(int32_t volume) {
  const bool is_on = volume >= Volume_;
  // An unchanged state returns early, so a highlight under the pointer survives a redraw of the
  // bar. As IsActive_ begins as true, a first call that finds the step on leaves the objects as
  // the scene has them.
  if (std::exchange(IsActive_, is_on) == is_on) return;
  SetShown(VolumeOn_, is_on && !IsTriggered_);
  SetShown(VolumeOff_, !is_on);
  if (!is_on) return;
  SetShown(VolumeOnHighlight_, IsTriggered_);
  SetShown(VolumeOffHighlight_, false);
}

void VolumeButton::ButtonTriggered() {
  IsTriggered_ = true;
  OnPressed_(Volume_);
  IsTriggered_ = false;
}

void VolumeButton::Highlight(bool pointer_on) {
  SetShown(IsActive_ ? VolumeOn_ : VolumeOff_, !pointer_on);
  SetShown(IsActive_ ? VolumeOnHighlight_ : VolumeOffHighlight_, pointer_on);
}

}  // namespace game
