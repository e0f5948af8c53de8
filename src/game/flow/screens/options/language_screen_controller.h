#pragma once

#include "engine/assets/template.h"
#include "engine/scene/event.h"
#include "game/flow/screens/options/option_controller.h"
#include "game/frame/captions/caption_text.h"

namespace game {

/// One entry of the language list.
class LanguageSlot : public engine::Component {
 public:
  using Handler = engine::Callback<const std::string&>;

  static void Describe(engine::Fields<LanguageSlot>& fields);

  void InitializeLanguageSlot(std::string code, const std::string& name, Handler handler);
  void OnSelectLanguage() { OnLanguageSelected_(LanguageId_); }

 private:
  Ref<engine::Text> LanguageText_;
  std::string LanguageId_;
  Handler OnLanguageSelected_;
};

/// Lists the caption table's languages, three to a row, below its heading.
class LanguageScreenController : public engine::Component {
 public:
  static void Describe(engine::Fields<LanguageScreenController>& fields);

  void OnLanguageSelected(const std::string& code);

 private:
  void OnEnable() override { SetCaption(SelectLanguage_, "Option.Text.SelectLanguage"); }
  void OnStart() override;

  Ref<engine::Text> SelectLanguage_;
  std::shared_ptr<engine::Template> LanguageSlot_;
  engine::Event<> OnLanguageSelect_;
  std::optional<OptionController> OptionController_;  // from the start hook on
};

}  // namespace game
