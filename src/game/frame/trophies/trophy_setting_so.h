#pragma once

#include "game/frame/tables/so_dictionary.h"

namespace game {

/// What a trophy counts, and so what its condition ids are.
enum class TrophyType {
  AreaClear,    ///< Area ids.
  GameOver,     ///< Area ids.
  Condition,    ///< Names that level logic chooses.
  TrophyCount,  ///< The ids of other trophies.
};

/// Whether an event of this type takes the current area's name as its condition id.
constexpr bool CountsAreas(TrophyType type) {
  return type == TrophyType::AreaClear || type == TrophyType::GameOver;
}

struct TrophyRow {
  static void Describe(engine::Fields<TrophyRow>& fields);

  /// Whether an event of this type and condition id counts for the trophy.
  bool Matches(TrophyType type, std::string_view condition_id) const;
  /// How many entries of `ConditionIds` are among `met`. One that is listed twice counts twice.
  int32_t CountMet(const std::vector<std::string>& met) const;

  /// Also the achievement's name.
  std::string Id;
  TrophyType Type = TrophyType::AreaClear;
  std::vector<std::string> ConditionIds;
  /// How many of the listed conditions complete the trophy.
  int32_t ConditionCount = 0;
  // For the consoles' services; not read on this platform.
  int32_t PS4TrophyId = 0;
  std::string WSATrophyId;
};

/// The table of trophies.
class TrophySettingSO : public SODictionary<TrophyRow> {
 public:
  using Data = TrophyRow;
  using TrophyType = game::TrophyType;

  const std::vector<Data>& GetDataList() const { return List(); }

 private:
  std::string GetId(const Data& row) const override { return row.Id; }
};

}  // namespace game
