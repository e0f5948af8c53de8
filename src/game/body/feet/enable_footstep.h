#pragma once

#include "engine/fsm/fsm_action.h"
#include "game/frame/characters/reference_resolver.h"

namespace game {

/// Switches a character's footsteps on or off.
class EnableFootstep : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<EnableFootstep>& fields);

 private:
  void Act() override;

  ReferenceResolver::Type ReferenceType_ = ReferenceResolver::Type::None;
  engine::FsmObject TargetFootstepObject_;  ///< Used when no character is named.
  engine::FsmBool EnableFlag_ = false;
};

}  // namespace game
