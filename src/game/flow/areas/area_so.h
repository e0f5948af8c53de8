#pragma once

#include "game/flow/areas/game_progress_checker.h"
#include "game/frame/tables/so_dictionary.h"
#include "game/frame/tables/so_list.h"

namespace game {

/// What plays in the monitor room when an area is left by an exit.
enum class AreaDemoType {
  Default,      ///< The partner pushes the chair out, seen through a monitoring camera.
  Loop,         ///< The loop movie, on the first clear only.
  TrueEndLoop,  ///< The true-end movie, on the first clear only. It marks the area as a true end.
  None,
};

struct AreaRow {
  static constexpr int32_t ExitCount = 5;

  static void Describe(engine::Fields<AreaRow>& fields);

  /// The area or group behind an exit; "" when there is no such exit.
  std::string GetNextArea(int32_t exit_no) const;
  bool IsTrueEnd() const { return ExitDemoType == AreaDemoType::TrueEndLoop; }

  /// The area's name everywhere, saved data included.
  std::string Id;
  std::string SceneName;
  /// Entering the area saves the slot, and leaving it by an exit counts a clear.
  bool IsSave = false;
  AreaDemoType ExitDemoType = AreaDemoType::Default;
  std::string Exit0, Exit1, Exit2, Exit3, Exit4;
  /// "file:line" of the row, when it was read from content.
  std::string Where;

 private:
  void NotePlace(const engine::Node& node, engine::Reader& /*reader*/) { Where = node.Where(); }
};

/// The table of areas.
class AreaSO : public SODictionary<AreaRow> {
 public:
  using Data = AreaRow;
  using DemoType = AreaDemoType;

 private:
  std::string GetId(const Data& row) const override { return row.Id; }
};

/// One branch of a group. The rows with one `Id` form the group, and the first whose conditions hold is
/// taken.
struct AreaGroupRow {
  static void Describe(engine::Fields<AreaGroupRow>& fields);

  std::string Id;
  GameProgressChecker Condition1;
  GameProgressChecker Condition2;
  std::string AreaName;
  /// "file:line" of the row, when it was read from content.
  std::string Where;

 private:
  void NotePlace(const engine::Node& node, engine::Reader& /*reader*/) { Where = node.Where(); }
};

/// The table of area groups: exits that lead to different areas as the story advances.
class AreaGroupSO : public SOList<AreaGroupRow> {
 public:
  using Data = AreaGroupRow;
};

}  // namespace game
