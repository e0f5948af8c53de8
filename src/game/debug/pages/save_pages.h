// The pages that show the saved records.
#pragma once

#include <string>
#include <vector>

#include "game/debug/pages/debug_page.h"

namespace game {

/// The system record and the three slots. It reloads the slots that are not current in every frame.
class DebugPageUserDataMonitor : public DebugPage {
 public:
  static void Describe(engine::Fields<DebugPageUserDataMonitor>& fields) {
    fields.Add("_UserData", &DebugPageUserDataMonitor::UserData_);
  }

 private:
  void OnUpdate() override;

  Ref<engine::Text> UserData_;
};

/// Each trophy's progress, on pages that turn by themselves.
class DebugPageTrophyProgress : public DebugPage {
 public:
  static constexpr size_t MaxRow = 30;

  static void Describe(engine::Fields<DebugPageTrophyProgress>& fields);

  /// Builds the pages anew from the system record.
  void UpdateDisplayBuffer();

 private:
  void OnEnable() override { UpdateDisplayBuffer(); }
  void OnUpdate() override;
  void OnDisable() override;

  Ref<engine::Text> TrophyProgressData_;
  float DebugPageUpdateTime_ = 5;  // seconds for each page
  std::vector<std::string> Pages_;
  size_t PageNum_ = 0;
  float ShownFor_ = 0;
};

}  // namespace game
