/*
 * Makes the aiming, biped and grounding components known to the given registry.
 */
#include "engine/ik/register.h"

#include "engine/ik/aim_ik.h"
#include "engine/ik/biped_ik.h"
#include "engine/ik/grounder.h"

namespace engine::ik {

void Register(Registry& registry) { registry.Add<AimIK, BipedIK, Grounder>(); }

}  // namespace engine::ik
