/*
 * Adds the surface that bakes meshes and the agent that walks them to the given registry.
 */
#include "engine/navigation/register.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/scene/registry.h"

namespace engine::navigation {

void Register(Registry& registry) { registry.Add<NavMeshSurface, NavMeshAgent>(); }

}  // namespace engine::navigation
