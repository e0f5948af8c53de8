#include "game/shogi/register.h"

namespace game::shogi {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace game::shogi
