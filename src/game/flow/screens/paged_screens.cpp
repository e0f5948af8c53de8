/*
 * Steps through a list of page objects, showing one at a time, and hands over to the derived class
 * when the player pages past either end. Enabling starts again at the first page. The derived
 * classes supply the pages, what accompanies a page, and what leaving means: one raises an event,
 * the other closes itself over the options screen.
 */
#include "game/flow/screens/paged_screens.h"

#include "game/flow/screens/screen_utils.h"

namespace game {

void PagedScreen::OnEnable() {
  ShownScreenIndex_ = 0;
  SetCaption(BackText_, "Global.Text.Back");
  ShowPage();
}

// With three pages, a next press on index 2 moves to 3: ShowPage hides all pages and OnLeave runs.
// The index then stays at 3, so further presses in either direction call OnLeave again without
// moving it.
void PagedScreen::TurnPage(int32_t step) {
  if (IsOnAPage()) {
    ShownScreenIndex_ += step;
    ShowPage();
  }
  if (!IsOnAPage()) OnLeave();
}

void PagedScreen::ShowPage() {
  // An index outside the list matches no page, so this hides them all. With an empty list the loop
  // does nothing.
  for (int32_t i = 0; i <= LastScreenIndex(); ++i) SetShown(Pages_[i], i == ShownScreenIndex_);
  if (!IsOnAPage()) return;
  SetCaption(NextText_, ShownScreenIndex_ < LastScreenIndex() ? "Global.Text.Next" : "Global.Text.Ok");
  OnPageShown(ShownScreenIndex_);
}

void InstructionScreensController::Describe(engine::Fields<InstructionScreensController>& fields) {
  using Self = InstructionScreensController;
  fields.Add("_InstructionScreens", &Self::Pages_);
  fields.Add("_InstructionTextIds", &Self::InstructionTextIds_).Note("one caption id for each page");
  fields.Add("_ToTitle", &Self::ToTitle_);
  fields.Add("_InstructionText", &Self::InstructionText_);
  fields.Add("_NextText", &Self::NextText_);
  fields.Add("_BackText", &Self::BackText_);
  fields.Handler("OnChangeScreen", &Self::OnChangeScreen);
}

void InstructionScreensController::OnPageShown(size_t index) {
  // The text of the page before stays in place when an id is missing.
  if (index >= InstructionTextIds_.size())
    return Log::Warning("{0}: page {1} has no caption id", Name(), index);
  SetCaption(InstructionText_, InstructionTextIds_[index]);
}

void LicenseInfoScreensController::Describe(engine::Fields<LicenseInfoScreensController>& fields) {
  using Self = LicenseInfoScreensController;
  fields.Add("_LicenseInfoScreens", &Self::Pages_);
  fields.Add("_NextText", &Self::NextText_);
  fields.Add("_BackText", &Self::BackText_);
  fields.Add("_OptionsBackButton", &Self::OptionsBackButton_);
  fields.Handler("OnChangeTextScreens", &Self::OnChangeTextScreens);
}

void LicenseInfoScreensController::OnEnable() {
  PagedScreen::OnEnable();
  // The options screen's own back button is hidden while these pages are open, and OnLeave brings
  // it back.
  SetShown(OptionsBackButton_, false);
}

void LicenseInfoScreensController::OnLeave() {
  Owner().SetActive(false);
  SetShown(OptionsBackButton_, true);
}

}  // namespace game
