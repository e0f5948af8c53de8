/*
 * Fills the options screen's labels from the caption table, each time the screen is enabled and
 * again after a language has been chosen from the list laid over it.
 */
#include "game/flow/screens/options/option_screen_controller.h"

#include "game/flow/screens/screen_utils.h"

namespace game {

void OptionScreenController::Describe(engine::Fields<OptionScreenController>& fields) {
  using Self = OptionScreenController;
  fields.Add("_CurrentLanguage", &Self::CurrentLanguage_);
  fields.Add("_Language", &Self::Language_);
  fields.Add("_Option", &Self::Option_);
  fields.Add("_BGM", &Self::BGM_);
  fields.Add("_Voice", &Self::Voice_);
  fields.Add("_SE", &Self::SE_);
  fields.Add("_Back", &Self::Back_);
  fields.Add("_License", &Self::License_);
  fields.Add("_View", &Self::View_);
  fields.Add("_LanguageScreen", &Self::LanguageScreen_);
  fields.Handler("OnChangeLanguage", &Self::OnChangeLanguage);
}

// The new language must already be applied when this runs, because ChangeText only reads the
// language in use.
void OptionScreenController::OnChangeLanguage() {
  SetShown(LanguageScreen_, false);
  ChangeText();
}

void OptionScreenController::ChangeText() {
  // Built on first use, since constructing it fetches the managers' instances. Later calls keep it
  // and ask it for the language afresh.
  if (!OptionController_) OptionController_.emplace();
  SetCaption(CurrentLanguage_, "Language." + OptionController_->GetLanguage());
  SetCaption(Language_, "Option.Text.Language");
  SetCaption(Option_, "Option.Text.Options");
  SetCaption(BGM_, "Option.Text.BGM");
  SetCaption(Voice_, "Option.Text.Voice");
  SetCaption(SE_, "Option.Text.SE");
  SetCaption(Back_, "Global.Text.Back");
  SetCaption(License_, "Option.Text.License");
  SetCaption(View_, "Global.Text.View");
}

}  // namespace game
