/*
 * Sets up the title screen from the save and the current language. Each time the component is
 * enabled it picks one of two credits buttons, turns its colliders on and fills its labels.
 * SetEventEnabled and ChangeText are also registered as handlers, so both can be run again between
 * enables. Choosing the button needs a SaveDataManager to exist by then, whereas without a
 * CaptionManager the labels just keep their text.
 */
#include "game/flow/screens/title_screen_controller.h"

#include "game/flow/screens/screen_utils.h"
#include "game/frame/save/save_data_manager.h"

namespace game {

void TitleScreenController::Describe(engine::Fields<TitleScreenController>& fields) {
  using Self = TitleScreenController;
  fields.Add("_StartGameLabel", &Self::StartGameLabel_);
  fields.Add("_NormalCreditsLabel", &Self::NormalCreditsLabel_);
  fields.Add("_GreyoutCreditsLabel", &Self::GreyoutCreditsLabel_);
  fields.Add("_InstructionsLabel", &Self::InstructionsLabel_);
  fields.Add("_OptionsLabel", &Self::OptionsLabel_);
  fields.Add("_DebugModeObject", &Self::DebugModeObject_).Note("destroyed at start");
  fields.Add("_DebugText", &Self::DebugText_).Note("unused");
  fields.Add("_NormalCreditsButton", &Self::NormalCreditsButton_);
  fields.Add("_GreyoutCreditsButton", &Self::GreyoutCreditsButton_);
  fields.Add("_EventColliders", &Self::EventColliders_);
  fields.Handler("SetEventEnabled", &Self::SetEventEnabled);
  fields.Handler("ChangeText", &Self::ChangeText);
}

void TitleScreenController::OnEnable() {
  SetCreditsButtonEnabled(NormalCreditsButton_, GreyoutCreditsButton_);
  SetEventEnabled(true);
  ChangeText();
}

void TitleScreenController::OnStart() {
  if (DebugModeObject_) DebugModeObject_->Destroy();
}

void TitleScreenController::SetCreditsButtonEnabled(const Ref<Object>& normal_credits_button,
                                                    const Ref<Object>& greyout_credits_button) {
  // Only the presence of a value counts, whatever it holds. Both buttons are switched from this
  // one flag, so they get opposite states.
  const bool has_cleared = SaveDataManager::Instance()->GetSystemData().RecentlyClearedTE.has_value();
  SetShown(normal_credits_button, has_cleared);
  SetShown(greyout_credits_button, !has_cleared);
}

void TitleScreenController::SetEventEnabled(bool enabled) {
  for (const auto& collider : EventColliders_) SetPointable(collider, enabled);
}

void TitleScreenController::ChangeText() {
  SetCaption(StartGameLabel_, "Title.Text.StartGame");
  SetCaption(NormalCreditsLabel_, "Title.Text.Credits");
  // Filled even while hidden, so the text is right whichever button is shown.
  SetCaption(GreyoutCreditsLabel_, "Title.Text.Credits");
  SetCaption(InstructionsLabel_, "Title.Text.Instructions");
  SetCaption(OptionsLabel_, "Title.Text.Options");
}

}  // namespace game
