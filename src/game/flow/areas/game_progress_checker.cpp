/*
 * Tests a condition set up as a type and an optional parameter: CheckCondition picks the record
 * and logs the verdict, IsMetBy compares by type, and ParamEquals reads the parameter as a number
 * for the loop counts.
 */
#include "game/flow/areas/game_progress_checker.h"

#include <utility>

#include "game/frame/save/save_data_manager.h"

namespace game {

void GameProgressChecker::Describe(engine::Fields<GameProgressChecker>& fields) {
  fields.Add("Type", &GameProgressChecker::Type);
  fields.Add("Param", &GameProgressChecker::Param);
}

bool GameProgressChecker::CheckCondition() const {
  const UserData* const record = SaveDataManager::CurrentUserData();
  const bool is_met = record ? IsMetBy(*record) : IsMetBy(UserData());
  Log::Info("[GameProgressChecker] 条件[{0}] パラメータ[{1}]の結果＝[{2}]", Type, Param, is_met);
  return is_met;
}

bool GameProgressChecker::IsMetBy(const UserData& record) const {
  switch (Type) {
    case ConditionType::None: return true;
    case ConditionType::Clear: return record.GetClearCount(Param.value_or("")) > 0;
    case ConditionType::NotClear: return record.GetClearCount(Param.value_or("")) == 0;
    case ConditionType::LoopCount: return ParamEquals(record.LoopCount);
    // A loop count of 5 leaves 1, so the parameter 1 is met on odd loops and 0 on even ones.
    case ConditionType::LoopCountMod2: return ParamEquals(record.LoopCount % 2);
    case ConditionType::TERecentClear: return record.RecentlyClearedTE == Param;
    case ConditionType::TE03RecentClear: return record.RecentlyClearedTE03 == Param;
  }
  return false;
}

bool GameProgressChecker::ParamEquals(int32_t number) const {
  const std::optional<int32_t> wanted = engine::Parse<int32_t>(Param.value_or(""));
  // The exchange runs only when parsing has failed, and lets a checker that is polled repeatedly
  // warn once.
  if (!wanted && !std::exchange(HasWarned_, true)) {
    Log::Warning("[GameProgressChecker] The parameter [{0}] of {1} is not an integer", Param, Type);
  }
  // An empty optional equals no number, so a missing or unreadable parameter leaves the condition
  // unmet.
  return wanted == number;
}

}  // namespace game
