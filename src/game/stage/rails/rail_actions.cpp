/*
 * Lets state machine actions set switch points. Both actions warn and stop when their object is
 * unset, else look for the switch point on that object and store the new setting in it. The
 * setting takes effect when a path is next built, since the switch points read it in Connect.
 */
#include "game/stage/rails/rail_actions.h"

#include "game/stage/rails/switch_points.h"

namespace game {

void SwitchBranchRail::Describe(engine::Fields<SwitchBranchRail>& fields) {
  fields.Add("BranchRailObject", &SwitchBranchRail::BranchRailObject_);
  fields.Add("SwitchOn", &SwitchBranchRail::SwitchOn_);
}

void SwitchBranchRail::Act() {
  if (!BranchRailObject_.Value()) {
    return Log::Warning("分岐レールが設定されていません SceneObject={0}, State={1}", OwnerName(),
                        StateName());
  }
  if (const auto branch = BranchRailObject_.Find<BranchRail>()) branch->SetRailSwitchOn(SwitchOn_);
}

void SetMultiBranchRail::Describe(engine::Fields<SetMultiBranchRail>& fields) {
  fields.Add("MultiBranchRailObject", &SetMultiBranchRail::MultiBranchRailObject_);
  fields.Add("ListIndex", &SetMultiBranchRail::ListIndex_)
      .Note("the entry, by the piece that the path comes from");
  fields.Add("RailIndex", &SetMultiBranchRail::RailIndex_).Note("the way on, among that entry's");
}

void SetMultiBranchRail::Act() {
  if (!MultiBranchRailObject_.Value()) {
    return Log::Warning("多分岐レールが設定されていません SceneObject={0}, State={1}", OwnerName(),
                        StateName());
  }
  if (const auto branch = MultiBranchRailObject_.Find<MultiBranchRail>()) {
    // Both indices go unchecked from here, because SetConnectOutRailIndex tests them and logs a
    // bad one.
    branch->SetConnectOutRailIndex(ListIndex_.Value(), RailIndex_.Value());
  }
}

}  // namespace game
