#pragma once

#include <string>

#include "engine/animation/state_behaviour.h"

namespace game {

/// Labels on a state of an animation controller. They are for authors: no code reads them.
struct GroupState : engine::StateBehaviour {
  static void Describe(engine::Fields<GroupState>& fields) {
    fields.Add("GroupId", &GroupState::GroupId);
    fields.Add("OldStateName", &GroupState::OldStateName);
  }

  std::string GroupId = "Common";
  std::string OldStateName;
};

}  // namespace game
