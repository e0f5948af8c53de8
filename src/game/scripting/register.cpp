#include "game/scripting/register.h"

namespace game::scripting {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace game::scripting
