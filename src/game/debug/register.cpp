#include "game/debug/register.h"

namespace game::debug {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace game::debug
