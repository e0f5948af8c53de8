/*
 * Turns game events into trophy progress kept in the system save data. An event is matched against
 * every trophy setting; a new condition is recorded, and a trophy with enough of them is marked
 * complete and requested from the platform helper. Each completion is then fed back as an event of
 * its own, which may advance further trophies. The save is written once, after the whole chain. A
 * separate query walks the same links without touching progress.
 */
#include "game/frame/trophies/trophy_manager.h"

#include <algorithm>

#include "game/frame/debug_reports.h"
#include "game/frame/save/save_data_manager.h"
#include "game/frame/trophies/trophy_utils.h"

namespace game {
namespace {

std::vector<TrophyProgress>& ProgressList() {
  // Needs the save manager to exist, which UpdateTrophyProgress checks before any progress is
  // read.
  return SaveDataManager::Instance()->GetSystemData().TrophyProgressList();
}

/// The first request may have failed, as nothing waits for its answer.
void UnlockAgainIfNeeded(const TrophySettingSO::Data& trophy) {
  // The trophy is captured by copy, since the answer may come after the caller's reference has
  // gone.
  TrophyUtils::IsTrophyUnlocked(trophy, [trophy](bool succeeded, bool is_unlocked) {
    if (succeeded && !is_unlocked) TrophyUtils::CompleteTrophy(trophy);
  });
}

}  // namespace

void TrophyManager::Describe(engine::Fields<TrophyManager>& fields) {
  fields.Add("_TrophySettingSO", &TrophyManager::TrophySettingSO_);
}

void TrophyManager::OnCreate() {
  SingletonComponent::OnCreate();
  if (TrophySettingSO_) TrophySettingSODataList_ = TrophySettingSO_->GetDataList();
}

// The pointer leads into the saved vector, so it holds only until another progress is added there.
TrophyProgress* TrophyManager::FindProgress(const std::string& trophy_id) {
  auto& list = ProgressList();
  const auto found = std::ranges::find(list, SavedString(trophy_id), &TrophyProgress::Id);
  return found != list.end() ? &*found : nullptr;
}

void TrophyManager::UpdateTrophyProgress(const TrophyCommandData& trophy_data) {
  if (!TrophySettingSODataList_) return Log::Error("TrophySettingSO.assetを読み込みエラー");
  const Ref<SaveDataManager> saves = SaveDataManager::Instance();
  // UpdateByType reports completions as Advanced too, so this one test covers both kinds of
  // change.
  if (!saves || UpdateByType(trophy_data.Type, trophy_data.ConditionId) != Outcome::Advanced) return;
  saves->SaveSystemData();
  if (const auto debug = DebugReports::Find()) debug->OnTrophyProgressChanged();
}

TrophyManager::Outcome TrophyManager::UpdateByType(TrophyType type, const std::string& condition_id) {
  bool is_changed = false;
  std::vector<std::string> completed;
  for (const TrophySettingSO::Data& trophy : *TrophySettingSODataList_) {
    if (!trophy.Matches(type, condition_id)) continue;
    const Outcome outcome = InternalUpdateTrophyProgress(trophy, condition_id);
    if (outcome == Outcome::Failed) return outcome;
    if (outcome == Outcome::Completed) completed.push_back(trophy.Id);
    is_changed |= outcome != Outcome::Unchanged;
  }
  // Completing a trophy is itself an event. A trophy completes only once, so a cycle of them ends.
  for (const std::string& trophy_id : completed) {
    // The finished trophy's id serves as the condition. Only failure matters in the answer,
    // because is_changed is already true whenever something was completed.
    if (UpdateByType(TrophyType::TrophyCount, trophy_id) == Outcome::Failed) return Outcome::Failed;
  }
  return is_changed ? Outcome::Advanced : Outcome::Unchanged;
}

TrophyManager::Outcome TrophyManager::InternalUpdateTrophyProgress(const TrophySettingSO::Data& trophy,
                                                                   const std::string& condition_id) {
  if (trophy.Id.empty()) {
    Log::Error("InternalUpdateTrophyProgress()の引数trophyIdがNullになってます！");
    return Outcome::Failed;
  }
  TrophyProgress* progress = FindProgress(trophy.Id);
  // The first matching event creates the entry, so a trophy without one has had no progress yet.
  if (!progress) progress = &ProgressList().emplace_back(TrophyProgress{trophy.Id});
  if (progress->IsCompleted) {
    UnlockAgainIfNeeded(trophy);
    return Outcome::Unchanged;
  }

  std::vector<std::string>& met = progress->CurrentStates;
  // A condition is stored once, so repeating the same event does not count twice.
  const bool is_new = std::ranges::count(met, condition_id) == 0;
  if (is_new) met.push_back(condition_id);
  // With a ConditionCount of 3, two stored conditions return at once; with three, CountMet must
  // also reach 3. A repeated condition can still complete the trophy if those already stored
  // suffice.
  if (std::ssize(met) < trophy.ConditionCount || trophy.CountMet(met) < trophy.ConditionCount) {
    return is_new ? Outcome::Advanced : Outcome::Unchanged;
  }
  // Set without waiting for the platform's answer. Later matching events take the early return
  // above, which asks again if the unlock did not get through.
  progress->IsCompleted = true;
  TrophyUtils::CompleteTrophy(trophy);
  return Outcome::Completed;
}

TrophyManager::Rows TrophyManager::GetTrophyListByConditionId(TrophyType trophy_type,
                                                              std::string_view condition_id,
                                                              bool is_recursive) const {
  std::vector<const TrophySettingSO::Data*> found;
  if (TrophySettingSODataList_) CollectMatches(trophy_type, condition_id, is_recursive, found);
  Rows rows;
  for (const TrophySettingSO::Data* trophy : found) rows.push_back(*trophy);
  return rows;
}

void TrophyManager::CollectMatches(TrophyType type, std::string_view condition_id, bool is_recursive,
                                   std::vector<const TrophySettingSO::Data*>& found) const {
  for (const TrophySettingSO::Data& trophy : *TrophySettingSODataList_) {
    // Compares addresses, so each setting is listed once. Together with adding the trophy before
    // recursing, this ends a cycle: if A and B each count the other, the second visit to A is
    // skipped.
    if (!trophy.Matches(type, condition_id) || std::ranges::count(found, &trophy) > 0) continue;
    found.push_back(&trophy);
    if (is_recursive) CollectMatches(TrophyType::TrophyCount, trophy.Id, true, found);
  }
}

}  // namespace game
