/*
 * Adds the tracked pose component to the given registry.
 */
#include "engine/xr/register.h"

#include "engine/scene/registry.h"
#include "engine/xr/tracked_pose.h"

namespace engine::xr {

void Register(Registry& registry) { registry.Add<TrackedPose>(); }

}  // namespace engine::xr
