#include "game/body/register.h"

#include "game/body/feet/floor_property.h"

namespace game::body {

void Register(engine::Registry& registry) { registry.Add<FloorProperty>(); }

}  // namespace game::body
