/*
 * Finds one Footstep component, through the character type or else the configured object, and sets
 * its enabled state from EnableFlag_. If none is found, the action does nothing.
 */
#include "game/body/feet/enable_footstep.h"

#include "game/body/feet/footstep.h"

namespace game {

void EnableFootstep::Describe(engine::Fields<EnableFootstep>& fields) {
  fields.Add("ReferenceType", &EnableFootstep::ReferenceType_);
  fields.Add("TargetFootstepObject", &EnableFootstep::TargetFootstepObject_);
  fields.Add("EnableFlag", &EnableFootstep::EnableFlag_);
}

void EnableFootstep::Act() {
  const Ref<Footstep> footstep = ReferenceType_ == ReferenceResolver::Type::None
                                     ? TargetFootstepObject_.Find<Footstep>()
                                     : ReferenceResolver::GetFootstep(ReferenceType_);
  if (footstep) footstep->SetEnabled(EnableFlag_.Value());
}

}  // namespace game
