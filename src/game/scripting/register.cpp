#include "game/scripting/register.h"

#include "game/scripting/bridge/fsm_to_timeline_variables.h"

namespace game::scripting {

void Register(engine::Registry& registry) { registry.Add<FsmToTimelineVariables>(); }

}  // namespace game::scripting
