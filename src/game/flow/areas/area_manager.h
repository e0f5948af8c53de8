#pragma once

#include <map>

#include "game/flow/areas/area_so.h"
#include "game/frame/prelude.h"

namespace game {

/// Holds the area tables, and works out where an exit leads.
class AreaManager : public engine::Component {
 public:
  struct AreaInfo {
    std::string AreaName;
    std::string SceneName;
  };

  static void Describe(engine::Fields<AreaManager>& fields);

  /// Null for a name that is not in the table.
  const AreaSO::Data* GetAreaData(std::string_view area_name) const;
  /// None, after one message that says why, when the exit leads to no area.
  std::optional<AreaInfo> GetNextAreaInfo(std::string_view area_name, int32_t exit_no) const;

  // These number the movies. They count the current slot's areas that are still in the table.

  int32_t CalcExitDemoAreaCount(AreaSO::DemoType exit_demo_type) const;
  int32_t CalcGameOverAreaCount() const;

 private:
  struct AreaGroupBranch {
    /// The area, when every condition is met.
    std::optional<std::string> FindMatchArea() const;

    std::vector<GameProgressChecker> Checkers;
    std::string AreaName;
  };

  struct AreaGroup {
    /// The area of the first branch that matches.
    std::optional<std::string> FindMatchArea() const;

    std::vector<AreaGroupBranch> Branches;
  };

  void OnCreate() override;
  void CheckNames(const engine::Node& node, engine::Reader& reader) const;

  template <class Predicate>
  int32_t CountRecordedAreas(Predicate counts) const;

  std::shared_ptr<AreaSO> AreaSO_;
  std::shared_ptr<AreaGroupSO> AreaGroupSO_;
  std::map<std::string, AreaGroup> AreaGroups_;
};

}  // namespace game
