#pragma once

#include <vector>

#include "game/debug/pages/debug_page.h"
#include "game/flow/areas/area_so.h"

namespace game {

/// Leafs through a list of areas with the arrow keys. Despite its name it never goes to one.
class DebugPageAreaTeleporter : public DebugPage {
 public:
  /// The step while Shift is held.
  static constexpr int32_t SkipValue = 5;

  static void Describe(engine::Fields<DebugPageAreaTeleporter>& fields);

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void ShowArea();

  Ref<engine::Text> AreaName_, AreaNumCurrent_, AreaNumMax_;
  std::vector<AreaSO::Data> AreaListBuffer_;
  int32_t Index_ = 0;
};

}  // namespace game
