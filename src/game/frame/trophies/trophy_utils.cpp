/*
 * Asks the achievements service for an unlock or its state, and works out ahead of an event which
 * trophies it would complete. The forecast takes the rows that match the event directly, keeps
 * those that WouldComplete accepts, then adds the counting trophies that these would tip over. It
 * reads the recorded progress through TrophyManager and changes none of it.
 */
#include "game/frame/trophies/trophy_utils.h"

#include <algorithm>
#include <set>

#include "engine/storage/achievements.h"
#include "game/frame/save/system_data.h"
#include "game/frame/trophies/trophy_manager.h"

namespace game::TrophyUtils {
namespace {

using engine::Achievements;

bool WouldComplete(const TrophySettingSO::Data& trophy, const std::string& condition_id) {
  // One condition is enough here and the event supplies it, so no record is needed.
  if (trophy.ConditionIds.size() == 1 || trophy.ConditionCount == 1) return true;
  const TrophyProgress* const progress = TrophyManager::FindProgress(trophy.Id);
  if (!progress) return false;
  if (progress->IsCompleted) return true;
  // As a set, an id listed twice counts once here, unlike in CountMet.
  const std::set<std::string> listed(trophy.ConditionIds.begin(), trophy.ConditionIds.end());
  const auto is_met = [progress](const std::string& id) {
    return std::ranges::count(progress->CurrentStates, id) > 0;
  };
  // The event adds one only if its id is not yet met: with 2 met and a count of 3, a new id gives
  // 2 + 1 and completes.
  return !is_met(condition_id) && std::ranges::count_if(listed, is_met) + 1 >= trophy.ConditionCount;
}

bool WouldCompleteByCounting(const TrophySettingSO::Data& trophy, const TrophyManager::Rows& selected) {
  const TrophyProgress* const progress = TrophyManager::FindProgress(trophy.Id);
  std::vector<std::string> met = progress ? progress->CurrentStates : std::vector<std::string>();
  for (const TrophySettingSO::Data& other : selected) met.push_back(other.Id);
  return trophy.CountMet(met) >= trophy.ConditionCount;
}

}  // namespace

void IsTrophyUnlocked(const TrophySettingSO::Data& trophy, engine::Callback<bool, bool> on_result_ready) {
  // The id is copied because the answer can arrive after `trophy` is gone.
  const auto on_answer = [id = trophy.Id, on_result_ready](const Achievements::Answer& answer) {
    if (const auto& error = answer.Error) {
      Log::Warning("[ERROR] IsTrophyUnlocked({0}): {1} {2} (HTTP {3})", id, error->Code, error->Message,
                   error->HttpStatus);
      return on_result_ready(false, false);
    }
    // An achievement absent from the answer counts as locked, not as a failure.
    const auto entry = std::ranges::find(answer.Entries, id, &Achievements::Entry::Name);
    on_result_ready(true, entry != answer.Entries.end() && entry->IsUnlocked);
  };
  try {
    engine::Global<Achievements>().GetProgress({trophy.Id}, on_answer);
  } catch (const std::exception& error) {
    // A request that throws still gets its callback, within this call.
    Log::Warning(error.what());
    on_result_ready(false, false);
  }
}

void CompleteTrophy(const TrophySettingSO::Data& trophy) { engine::Global<Achievements>().Unlock(trophy.Id); }

std::vector<TrophySettingSO::Data> GetObtainableTrophies(TrophyType type, const std::string& condition_id) {
  const Ref<TrophyManager> manager = TrophyManager::Instance();
  if (!manager) return {};
  TrophyManager::Rows selected = manager->GetTrophyListByConditionId(type, condition_id, false);
  std::erase_if(selected, [&](const auto& trophy) { return !WouldComplete(trophy, condition_id); });

  const TrophyManager::Rows all = manager->GetTrophyList();
  // Passes repeat until one adds nothing, because a row may count a trophy that stands later in
  // the table. Selected ids are skipped, so the loop ends.
  for (bool has_grown = true; has_grown;) {
    has_grown = false;
    for (const TrophySettingSO::Data& trophy : all) {
      const bool is_selected = std::ranges::count(selected, trophy.Id, &TrophySettingSO::Data::Id) > 0;
      if (trophy.Type == TrophyType::TrophyCount && !is_selected &&
          WouldCompleteByCounting(trophy, selected)) {
        selected.push_back(trophy);
        has_grown = true;
      }
    }
  }
  return selected;
}

}  // namespace game::TrophyUtils
