/*
 * Resolves a numbered exit to an area and its scene, and counts areas in the current save slot.
 * OnCreate folds the group rows into AreaGroups_, and until it has run GetNextAreaInfo cannot
 * resolve an exit that names a group. Group conditions are tested at each lookup, so one exit can
 * lead to different areas as progress changes.
 */
#include "game/flow/areas/area_manager.h"

#include <algorithm>
#include <set>

#include "game/frame/save/save_data_manager.h"

namespace game {

void AreaManager::Describe(engine::Fields<AreaManager>& fields) {
  fields.Add("_AreaSO", &AreaManager::AreaSO_).Required();
  fields.Add("_AreaGroupSO", &AreaManager::AreaGroupSO_);
  fields.OnRead<&AreaManager::CheckNames>();
}

// Told as soon as the tables are read, with the row's place, rather than only when the exit is taken.
void AreaManager::CheckNames(const engine::Node& /*node*/, engine::Reader& /*reader*/) const {
  if (!AreaSO_) return;
  std::set<std::string_view> groups;
  for (int32_t i = 0; AreaGroupSO_ && i < AreaGroupSO_->GetCount(); ++i) {
    const AreaGroupSO::Data& branch = AreaGroupSO_->Get(i);
    groups.insert(branch.Id);
    // A group has to lead straight to an area, since GetNextAreaInfo does not resolve a group
    // within a group.
    if (AreaSO_->Contains(branch.AreaName)) continue;
    engine::ContentError(branch.Where,
                         engine::Format("the group \"{0}\" leads to \"{1}\", which is not an area", branch.Id,
                                        branch.AreaName));
  }
  for (const AreaSO::Data& row : AreaSO_->List()) {
    for (int32_t exit_no = 0; exit_no < AreaSO::Data::ExitCount; ++exit_no) {
      const std::string next = row.GetNextArea(exit_no);
      // An empty name is allowed and means that the area has no such exit.
      if (next.empty() || groups.contains(next) || AreaSO_->Contains(next)) continue;
      engine::ContentError(
          row.Where,
          engine::Format("Exit{0} leads to \"{1}\", which is neither an area nor a group", exit_no, next));
    }
  }
}

// Rows with the same Id become branches of one group in table order, even when rows of other
// groups stand between them.
void AreaManager::OnCreate() {
  for (int32_t i = 0; AreaGroupSO_ && i < AreaGroupSO_->GetCount(); ++i) {
    const AreaGroupSO::Data& row = AreaGroupSO_->Get(i);
    AreaGroupBranch branch{.AreaName = row.AreaName};
    for (const GameProgressChecker& condition : {row.Condition1, row.Condition2}) {
      // Blank conditions are left out. A row with neither has no checkers and matches at all
      // times, so it belongs at the end of its group: the rows after it would not be reached.
      if (condition.HasCondition()) branch.Checkers.push_back(condition);
    }
    AreaGroups_[row.Id].Branches.push_back(std::move(branch));
  }
}

const AreaSO::Data* AreaManager::GetAreaData(std::string_view area_name) const {
  return AreaSO_ ? AreaSO_->TryGet(area_name) : nullptr;
}

std::optional<AreaManager::AreaInfo> AreaManager::GetNextAreaInfo(std::string_view area_name,
                                                                  int32_t exit_no) const {
  const AreaSO::Data* const row = GetAreaData(area_name);
  if (!row) {
    Log::Warning("[GetNextAreaInfo] {0}は存在しません", area_name);
    return std::nullopt;
  }
  std::string next = row->GetNextArea(exit_no);
  if (next.empty()) {
    Log::Warning("[GetNextAreaInfo] {0}に出口番号{1}は存在しません", area_name, exit_no);
    return std::nullopt;
  }
  // Groups come first, so a name that is both a group and an area acts as a group. Say an exit
  // names G, whose branches are B under a condition and then C under none: it leads to B while the
  // condition holds, and otherwise to C.
  if (const auto group = AreaGroups_.find(next); group != AreaGroups_.end()) {
    next = group->second.FindMatchArea().value_or("");
    if (next.empty()) {
      Log::Warning("[GetNextAreaInfo] {0}の中に条件に見合うエリアが存在しません", group->first);
      return std::nullopt;
    }
  }
  if (const AreaSO::Data* const target = GetAreaData(next)) return AreaInfo{target->Id, target->SceneName};
  Log::Error("[GetNextAreaInfo] {0}-{1}に指定された{2}は存在しません", area_name, exit_no, next);
  return std::nullopt;
}

template <class Predicate>
int32_t AreaManager::CountRecordedAreas(Predicate counts) const {
  const UserData* const slot = SaveDataManager::CurrentUserData();
  if (!slot) return 0;
  return static_cast<int32_t>(std::ranges::count_if(slot->AreaRecords, [&](const auto& entry) {
    // Records are matched by area name, so renaming an area in the table drops its old record from
    // the counts.
    const AreaSO::Data* const row = GetAreaData(entry.first);
    return row && counts(*row, entry.second);
  }));
}

// An area counts once however often it was cleared: clear counts of 3, 1 and 0, all with the right
// demo type, give 2. The type is read from the present table, not from the save.
int32_t AreaManager::CalcExitDemoAreaCount(AreaSO::DemoType exit_demo_type) const {
  return CountRecordedAreas([exit_demo_type](const AreaSO::Data& row, const UserData::AreaRecord& record) {
    return record.ClearCount > 0 && row.ExitDemoType == exit_demo_type;
  });
}

// Counts areas, not game overs: 2, 0 and 1 game overs in three areas give 2.
int32_t AreaManager::CalcGameOverAreaCount() const {
  return CountRecordedAreas(
      [](const AreaSO::Data&, const UserData::AreaRecord& record) { return record.GameOverCount > 0; });
}

std::optional<std::string> AreaManager::AreaGroupBranch::FindMatchArea() const {
  // all_of is true for an empty list, which is what lets a branch without conditions match.
  if (!std::ranges::all_of(Checkers, &GameProgressChecker::CheckCondition)) return std::nullopt;
  return AreaName;
}

std::optional<std::string> AreaManager::AreaGroup::FindMatchArea() const {
  for (const AreaGroupBranch& branch : Branches) {
    if (auto area_name = branch.FindMatchArea()) return area_name;
  }
  return std::nullopt;
}

}  // namespace game
