/*
 * Binds the fields of a trophy row to their names in the table, and answers which events a row
 * counts and how many of its conditions are met.
 */
#include "game/frame/trophies/trophy_setting_so.h"

#include <algorithm>

namespace game {

void TrophyRow::Describe(engine::Fields<TrophyRow>& fields) {
  fields.Add("Id", &TrophyRow::Id);
  fields.Add("Type", &TrophyRow::Type);
  fields.Add("ConditionIds", &TrophyRow::ConditionIds);
  fields.Add("ConditionCount", &TrophyRow::ConditionCount);
  fields.Add("PS4TrophyId", &TrophyRow::PS4TrophyId);
  fields.Add("WSATrophyId", &TrophyRow::WSATrophyId);
}

bool TrophyRow::Matches(TrophyType type, std::string_view condition_id) const {
  return Type == type && std::ranges::count(ConditionIds, condition_id) > 0;
}

// Repeats within `met` add nothing: ids {a, a, b} with met {a, a} give 2.
int32_t TrophyRow::CountMet(const std::vector<std::string>& met) const {
  const auto is_met = [&met](const std::string& id) { return std::ranges::count(met, id) > 0; };
  return static_cast<int32_t>(std::ranges::count_if(ConditionIds, is_met));
}

}  // namespace game
