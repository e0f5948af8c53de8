// The actions that set switch points. A train that has started keeps its way.
#pragma once

#include "engine/fsm/fsm_action.h"

namespace game {

class SwitchBranchRail : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<SwitchBranchRail>& fields);

 private:
  void Act() override;

  engine::FsmObject BranchRailObject_;
  bool SwitchOn_ = false;
};

class SetMultiBranchRail : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<SetMultiBranchRail>& fields);

 private:
  void Act() override;

  engine::FsmObject MultiBranchRailObject_;
  engine::FsmInt ListIndex_;
  engine::FsmInt RailIndex_;
};

}  // namespace game
