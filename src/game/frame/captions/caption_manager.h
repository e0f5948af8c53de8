#pragma once

#include "game/frame/captions/caption_so.h"
#include "game/frame/singleton_component.h"

namespace game {

/// Answers the game's texts by id, in the language in use.
class CaptionManager : public SingletonComponent<CaptionManager> {
 public:
  static void Describe(engine::Fields<CaptionManager>& fields);

  /// The language code for the system's language, whether or not the table has it.
  static std::string GetApplicationLanguage();

  bool IsInitialized() const { return IsInitialized_; }

  /// "" for an id or a cell that the table lacks. Until a language is set, texts come from the first column.
  const std::string& GetCaption(std::string_view id) const;

  /// A code that the table lacks selects English.
  void SetLanguage(std::string_view lang);
  // Both are empty until the first SetLanguage.
  const std::string& GetLanguage() const { return Language_; }
  const std::vector<std::string>& GetLanguageList() const { return LanguageList_; }

 private:
  void OnCreate() override;

  std::shared_ptr<CaptionSO> CaptionSO_;
  std::string Language_;
  size_t LanguageId_ = 0;  // the column
  std::vector<std::string> LanguageList_;
  bool IsInitialized_ = false;
};

}  // namespace game
