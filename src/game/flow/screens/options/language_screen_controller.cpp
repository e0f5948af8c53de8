/*
 * Builds the list of languages and applies the one picked. OnStart makes an entry for each
 * language from a template and gives it the language's code and a callback into the controller.
 * When the callback brings a code, OnLanguageSelected changes the language and then raises the
 * screen's own event.
 */
#include "game/flow/screens/options/language_screen_controller.h"

namespace game {
namespace {

/// Where an entry goes, from its template's position, in the heading's space.
Vector3 EntryOffset(size_t index) {
  constexpr size_t EntriesPerRow = 3;
  const size_t row = index / EntriesPerRow;
  const size_t column = index % EntriesPerRow;
  // Columns lie 3 apart, centred on the template, and rows 1 apart from 1.25 below it. Index 4 is
  // row 1, column 1, so its offset is (0, -2.25, 0).
  return {3 * static_cast<float>(column) - 3, -1.25f - static_cast<float>(row), 0};
}

}  // namespace

void LanguageSlot::Describe(engine::Fields<LanguageSlot>& fields) {
  fields.Add("_LanguageText", &LanguageSlot::LanguageText_).Required();
  fields.Handler("OnSelectLanguage", &LanguageSlot::OnSelectLanguage);
}

void LanguageSlot::InitializeLanguageSlot(std::string code, const std::string& name, Handler handler) {
  LanguageId_ = std::move(code);
  LanguageText_->SetText(name);
  OnLanguageSelected_ = std::move(handler);
}

void LanguageScreenController::Describe(engine::Fields<LanguageScreenController>& fields) {
  using Self = LanguageScreenController;
  fields.Add("_SelectLanguage", &Self::SelectLanguage_)
      .Required()
      .Note("the heading, and the entries' parent");
  fields.Add("_LanguageSlot", &Self::LanguageSlot_).Required().Note("with a LanguageSlot on its top object");
  fields.Add("_OnLanguageSelect", &Self::OnLanguageSelect_);
}

void LanguageScreenController::OnStart() {
  const OptionController& options = OptionController_.emplace();
  const std::vector<std::string> languages = options.GetLanguages();
  // Without a template the loop makes no entries.
  for (size_t i = 0; LanguageSlot_ && i < languages.size(); ++i) {
    Object& entry = LanguageSlot_->Instantiate(&SelectLanguage_->Owner());
    entry.SetLocalPosition(entry.LocalPosition() + EntryOffset(i));
    const Ref slot = entry.GetComponent<LanguageSlot>();
    // Codes and names are paired by index, so the two lists must have the same order.
    slot->InitializeLanguageSlot(options.LanguagesIds()[i], languages[i],
                                 {this, &LanguageScreenController::OnLanguageSelected});
  }
}

void LanguageScreenController::OnLanguageSelected(const std::string& code) {
  // The language changes before the event, so its listeners run after the switch.
  OptionController_.value().ChangeLanguage(code);
  OnLanguageSelect_();
}

}  // namespace game
