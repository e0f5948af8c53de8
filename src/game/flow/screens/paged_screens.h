#pragma once

#include "engine/scene/event.h"
#include "game/frame/captions/caption_text.h"

namespace game {

/// Pages with a next and a back button. Paging past either end leaves them.
class PagedScreen : public engine::Component {
 protected:
  /// Shows the first page.
  void OnEnable() override;
  /// `step` is 1 for the next page and -1 for the one before.
  void TurnPage(int32_t step);

  virtual void OnPageShown(size_t /*index*/) {}
  /// Called again for each press after the pages have been left.
  virtual void OnLeave() = 0;

  std::vector<Ref<Object>> Pages_;
  Ref<engine::Text> NextText_;
  Ref<engine::Text> BackText_;

 private:
  int32_t LastScreenIndex() const { return static_cast<int32_t>(Pages_.size()) - 1; }
  bool IsOnAPage() const { return ShownScreenIndex_ >= 0 && ShownScreenIndex_ <= LastScreenIndex(); }
  void ShowPage();

  int32_t ShownScreenIndex_ = 0;
};

/// The pages that explain the game.
class InstructionScreensController : public PagedScreen {
 public:
  static void Describe(engine::Fields<InstructionScreensController>& fields);

  void OnChangeScreen(int32_t step) { TurnPage(step); }

 private:
  void OnPageShown(size_t index) override;
  void OnLeave() override { ToTitle_(); }

  std::vector<std::string> InstructionTextIds_;
  engine::Event<> ToTitle_;
  Ref<engine::Text> InstructionText_;
};

/// The pages of licence texts, laid over the options screen.
class LicenseInfoScreensController : public PagedScreen {
 public:
  static void Describe(engine::Fields<LicenseInfoScreensController>& fields);

  void OnChangeTextScreens(int32_t step) { TurnPage(step); }

 private:
  void OnEnable() override;
  void OnLeave() override;

  Ref<Object> OptionsBackButton_;
};

}  // namespace game
