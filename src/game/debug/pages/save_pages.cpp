/*
 * Turns the save records into plain text for two pages. The monitor rebuilds its whole text in
 * each update from the system record and the user slots. The trophy page instead gathers its
 * entries into pages when it is enabled, and afterwards only turns them by a timer. Both read
 * through SaveDataManager and build nothing while it does not exist.
 */
#include "game/debug/pages/save_pages.h"

#include "game/frame/save/save_data_manager.h"

namespace game {
namespace {

using engine::Format;

void AddLine(std::string& text, std::string_view line) { (text += line) += '\n'; }

void DescribeSystem(const SystemData& system, std::string& text) {
  AddLine(text, "▶▶▶ SystemData ◀◀◀");
  AddLine(text, Format("Language: {0}", system.Language));
  AddLine(text,
          Format("Volume (BGM/SE/CV): {0}/{1}/{2}", system.BGMVolume, system.SEVolume, system.CVVolume));
  AddLine(text, Format("Recently Cleared TE: {0}", system.RecentlyClearedTE));
  for (size_t slot = 0; slot < system.UserMetaDataSlots.size(); ++slot) {
    const UserMetaData& summary = system.UserMetaDataSlots[slot];
    AddLine(text, Format("UserMeta[{0}]: {1}", slot,
                         Format("Area: {0} / Time: {1}", summary.AreaName, summary.ProgressTime)));
  }
}

void DescribeSlots(SaveDataManager& saves, std::string& text) {
  // Both the area and its name may be absent, and either case gives an empty name.
  const auto name_of = [](const std::optional<UserData::AreaInfo>& area) {
    return area ? area->AreaName.value_or("") : "";
  };
  AddLine(text, "▶▶▶ UserData ◀◀◀");
  for (int32_t slot = 0; slot < SaveDataManager::UserSlotCount; ++slot) {
    const bool is_current = slot == saves.CurrentSlotIndex();
    // The current slot is the one in use, so it is shown as it stands in memory and not loaded
    // over. The record is read after the load, so the other slots show what was just loaded.
    if (!is_current) saves.LoadUserData(slot, false);
    const std::optional<UserData>& record = saves.UserDataSlots()[slot];
    AddLine(text, Format("Slot[{0}] {1}: {2}", slot, is_current ? "(ACTIVE)" : "", record ? "" : "(null)"));
    if (record)
      AddLine(text,
              "Prev: " + name_of(record->PreviousAreaInfo) + " | Curr: " + name_of(record->CurrentAreaInfo));
  }
}

std::string DescribeTrophy(const TrophyProgress& progress) {
  constexpr size_t StatesInALine = 3;
  std::string text =
      "Id：" + progress.Id.value_or("") + (progress.IsCompleted ? "（達成）" : "（未達成）") + '\n';
  text += progress.CurrentStates.empty() ? "Conditions：なし" : "Conditions：";
  for (size_t i = 0; i < progress.CurrentStates.size(); ++i) {
    // Every third state starts a new line and the others are set apart by wide spaces. Five states
    // give rows of three and two, which with the Id row makes three rows in all.
    if (i > 0) text += i % StatesInALine == 0 ? "\n" : "　　　　　";
    text += progress.CurrentStates[i];
  }
  return text + '\n';
}

// Counts line breaks, which equals the number of rows because each trophy entry ends with one.
size_t CountLines(std::string_view text) { return std::ranges::count(text, '\n'); }

}  // namespace

void DebugPageUserDataMonitor::OnUpdate() {
  if (!SaveDataManager::IsExists()) return;
  SaveDataManager& saves = *SaveDataManager::Instance();
  std::string text;
  DescribeSystem(saves.GetSystemData(), text);
  DescribeSlots(saves, text);
  Show(UserData_, text);
}

void DebugPageTrophyProgress::Describe(engine::Fields<DebugPageTrophyProgress>& fields) {
  fields.Add("_TrophyProgressData", &DebugPageTrophyProgress::TrophyProgressData_);
  fields.Add("_DebugPageUpdateTime", &DebugPageTrophyProgress::DebugPageUpdateTime_);
}

void DebugPageTrophyProgress::UpdateDisplayBuffer() {
  Pages_.clear();
  if (!SaveDataManager::IsExists()) return;
  for (const TrophyProgress& progress : SaveDataManager::Instance()->GetSystemData().TrophyProgressList()) {
    const std::string entry = DescribeTrophy(progress);
    // An entry is never split. After 28 rows, an entry of two still fits the limit of 30, while
    // one of three opens a new page. An entry longer than the limit gets a page to itself.
    if (Pages_.empty() || CountLines(Pages_.back()) + CountLines(entry) > MaxRow) Pages_.emplace_back();
    Pages_.back() += entry;
  }
  // A rebuild may leave fewer pages than before. The text then stays as it is until the timer
  // brings the number back into range.
  if (PageNum_ < Pages_.size()) Show(TrophyProgressData_, Pages_[PageNum_]);
}

void DebugPageTrophyProgress::OnUpdate() {
  ShownFor_ += Time::Delta();
  // The check for empty pages also protects the remainder below from a division by zero.
  if (ShownFor_ < DebugPageUpdateTime_ || Pages_.empty()) return;
  ShownFor_ = 0;
  PageNum_ = (PageNum_ + 1) % Pages_.size();
  Show(TrophyProgressData_, Pages_[PageNum_]);
}

void DebugPageTrophyProgress::OnDisable() {
  // Makes the page start at its first part, with the full time, when it is next enabled.
  PageNum_ = 0;
  ShownFor_ = 0;
}

}  // namespace game
