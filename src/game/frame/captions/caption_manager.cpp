/*
 * Turns a text id into a string by row and column: the id finds the row in the caption table, and
 * LanguageId_ is the column. SetLanguage picks that column from the codes in the table's header
 * row, which it reads once and keeps.
 */
#include "game/frame/captions/caption_manager.h"

#include <algorithm>

#include "engine/storage/system_language.h"

namespace game {

void CaptionManager::Describe(engine::Fields<CaptionManager>& fields) {
  fields.Add("_CaptionSO", &CaptionManager::CaptionSO_).Required();
}

std::string CaptionManager::GetApplicationLanguage() {
  using enum engine::SystemLanguage;
  switch (engine::Global<engine::UserLocale>().Language) {
    case French: return "fr";
    case German: return "de";
    case Italian: return "it";
    case Japanese: return "ja";
    case Korean: return "ko";
    case Dutch: return "nl";
    case Portuguese: return "pt";
    case Russian: return "ru";
    case Spanish: return "es";
    case ChineseSimplified: return "zh-cn";
    case Chinese:
    case ChineseTraditional: return "zh-tw";
    default: return "en";
  }
}

void CaptionManager::OnCreate() {
  SingletonComponent::OnCreate();
  IsInitialized_ = true;
}

const std::string& CaptionManager::GetCaption(std::string_view id) const {
  // The result is a reference, so the empty answer has to outlive the call.
  static const std::string Missing;
  const CaptionSO::Data* const row = CaptionSO_ ? CaptionSO_->TryGet(id) : nullptr;
  return row && LanguageId_ < row->Captions.size() ? row->Captions[LanguageId_] : Missing;
}

void CaptionManager::SetLanguage(std::string_view lang) {
  if (LanguageList_.empty() && CaptionSO_) LanguageList_ = CaptionSO_->Languages();
  // With the codes ja, en, fr, "fr" selects column 2, while "ko" becomes "en" and selects column
  // 1. The comparison is exact, including case.
  Language_ = std::ranges::count(LanguageList_, lang) > 0 ? lang : CaptionSO::FallbackLanguage;
  const auto column = std::ranges::find(LanguageList_, Language_);
  LanguageId_ = column != LanguageList_.end() ? static_cast<size_t>(column - LanguageList_.begin()) : 0;
}

}  // namespace game
