#pragma once

#include "game/frame/captions/caption_manager.h"
#include "game/frame/save/save_data_manager.h"
#include "game/frame/sound/sound_manager.h"

namespace game {

/// Reads, stores and applies the player's language and volumes. Volumes are 0 to 100.
class OptionController {
 public:
  using Category = Const::SoundVolumeCategory;

  /// Applies the language and stores it.
  void ChangeLanguage(const std::string& code);
  std::string GetLanguage() const { return CaptionManager_->GetLanguage(); }
  const std::vector<std::string>& LanguagesIds() const { return LanguagesIds_; }
  /// The names of `LanguagesIds`, in the language in use.
  std::vector<std::string> GetLanguages() const;

  int32_t GetVolume(Category category) const { return SaveDataManager_->GetSystemData().GetVolume(category); }
  /// Applies the volume without storing it.
  void ChangeVolume(int32_t volume, Category category);
  void StoreVolume(int32_t volume, Category category);
  void ApplyStoredVolume(Category category);

  /// Fades from the stored volume. Asked while a fade runs, it only clears that fade's flag.
  engine::Sequence CoFadeSound(int32_t target_volume, float fade_time, Category category);
  /// For whoever has stopped a fade's sequence before its end.
  void ForgetFade() { FadeActive_ = false; }

 private:
  Ref<SaveDataManager> SaveDataManager_ = SaveDataManager::Instance();
  Ref<CaptionManager> CaptionManager_ = CaptionManager::Instance();
  Ref<SoundManager> SoundManager_ = SoundManager::Instance();
  std::vector<std::string> LanguagesIds_ = CaptionManager_->GetLanguageList();
  bool FadeActive_ = false;
};

}  // namespace game
