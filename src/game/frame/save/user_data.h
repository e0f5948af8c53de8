#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "game/frame/save/save_data.h"

namespace game {

/// The saved record of one slot. The names and order of its fields are part of the stored format.
struct UserData : SaveData {
  /// True ends whose area id contains this are also remembered in `RecentlyClearedTE03`.
  static constexpr std::string_view TE03Prefix = "Chapter2_TE03";

  struct AreaRecord {
    std::int32_t ClearCount = 0;
    std::int32_t GameOverCount = 0;

    bool operator==(const AreaRecord&) const = default;
  };

  /// A saved position.
  struct AreaInfo {
    static constexpr std::string_view NoExit = "NIL";

    SavedString AreaName;
    /// The exits that were open, in the room's order; none when the room has no exits at all.
    std::optional<std::vector<std::int32_t>> Exits;

    bool IsBranch() const { return Exits && !Exits->empty(); }

    /// The name of this position's picture in the retry book: "Hall", or "Hall-Gallery+Workshop" when
    /// several exits were open.
    std::string AssetName() const;

    bool operator==(const AreaInfo&) const = default;
  };

  /// By area id, in the order in which the slot met the areas.
  std::vector<std::pair<std::string, AreaRecord>> AreaRecords;
  std::int32_t LoopCount = 0;
  std::optional<AreaInfo> CurrentAreaInfo;
  std::optional<AreaInfo> PreviousAreaInfo;
  /// The area id of the true end that this slot cleared last.
  SavedString RecentlyClearedTE;
  SavedString RecentlyClearedTE03;

  void IncClearCount(std::string_view area_name);
  void IncGameOverCount(std::string_view area_name);
  std::int32_t GetClearCount(std::string_view area_name) const;
  std::int32_t GetGameOverCount(std::string_view area_name) const;

  /// Forgets the areas and positions; the loop count and the true ends stay.
  void Reset();

  bool operator==(const UserData&) const = default;
};

}  // namespace game
