/*
 * Keeps one slot's tallies of clears and game overs by area id, and builds the picture name of a
 * saved position. The counters and their getters share one linear lookup. An area gets its entry
 * when something is first counted for it, so asking for a count never adds one. The picture name
 * depends on the game flow too, which turns exit numbers into target names.
 */
#include "game/frame/save/user_data.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/frame/game_flow.h"

namespace game {
namespace {

// The pointer leads into the vector itself, so use it before an entry is added or removed. It is
// const when `records` is.
template <typename Records>
auto* FindRecord(Records& records, std::string_view area_name) {
  const auto found = std::ranges::find(records, area_name, [](auto& entry) -> auto& { return entry.first; });
  return found != records.end() ? &found->second : nullptr;
}

}  // namespace

std::string UserData::AreaInfo::AssetName() const {
  const std::string area_name = AreaName.value_or("");
  const auto flow = GameFlow::Find();
  if (!Exits || Exits->size() <= 1 || !flow) return area_name;

  std::string name = area_name;
  char separator = '-';
  for (const std::int32_t exit_no : *Exits) {
    const std::optional<std::string> target = flow->ExitTarget(area_name, exit_no);
    // One exit that the flow cannot resolve drops the whole list, so a half-built name never gets
    // out.
    if (!target) return area_name;
    // `exchange` yields '-' for the first exit and '+' from then on: three exits give
    // "Hall-A+B+C".
    name += std::exchange(separator, '+');
    name += exit_no < 0 ? NoExit : std::string_view(*target);
  }
  return name;
}

void UserData::IncClearCount(std::string_view area_name) {
  if (AreaRecord* record = FindRecord(AreaRecords, area_name)) {
    record->ClearCount = SaturatingAdd(record->ClearCount, 1);
    engine::Log::Info("{0}のクリア{1}回目", area_name, record->ClearCount);
  } else {
    // Added at the end, which keeps the order of first meeting; the other count starts at 0.
    AreaRecords.emplace_back(area_name, AreaRecord{.ClearCount = 1});
    engine::Log::Info("{0}を初クリア", area_name);
  }
}

void UserData::IncGameOverCount(std::string_view area_name) {
  if (AreaRecord* record = FindRecord(AreaRecords, area_name)) {
    record->GameOverCount = SaturatingAdd(record->GameOverCount, 1);
    engine::Log::Info("{0}のゲームオーバー{1}回目", area_name, record->GameOverCount);
  } else {
    AreaRecords.emplace_back(area_name, AreaRecord{.GameOverCount = 1});
    engine::Log::Info("{0}で初ゲームオーバー", area_name);
  }
}

std::int32_t UserData::GetClearCount(std::string_view area_name) const {
  const AreaRecord* record = FindRecord(AreaRecords, area_name);
  return record ? record->ClearCount : 0;
}

std::int32_t UserData::GetGameOverCount(std::string_view area_name) const {
  const AreaRecord* record = FindRecord(AreaRecords, area_name);
  return record ? record->GameOverCount : 0;
}

void UserData::Reset() {
  AreaRecords.clear();
  CurrentAreaInfo.reset();
  PreviousAreaInfo.reset();
}

}  // namespace game
