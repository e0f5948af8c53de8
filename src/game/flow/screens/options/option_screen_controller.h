#pragma once

#include "game/flow/screens/options/option_controller.h"
#include "game/frame/captions/caption_text.h"

namespace game {

/// The options screen's labels.
class OptionScreenController : public engine::Component {
 public:
  static void Describe(engine::Fields<OptionScreenController>& fields);

  /// Closes the language list and shows the labels in the language that was chosen.
  void OnChangeLanguage();

 private:
  void OnEnable() override { ChangeText(); }

  void ChangeText();

  Ref<engine::Text> CurrentLanguage_;
  Ref<engine::Text> Language_;
  Ref<engine::Text> Option_;
  Ref<engine::Text> BGM_;
  Ref<engine::Text> Voice_;
  Ref<engine::Text> SE_;
  Ref<engine::Text> Back_;
  Ref<engine::Text> License_;
  Ref<engine::Text> View_;
  Ref<Object> LanguageScreen_;
  std::optional<OptionController> OptionController_;
};

}  // namespace game
