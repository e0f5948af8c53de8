#include "game/player/register.h"

namespace game::player {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace game::player
