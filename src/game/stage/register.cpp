#include "game/stage/register.h"

namespace game::stage {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace game::stage
