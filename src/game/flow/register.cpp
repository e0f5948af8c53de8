#include "game/flow/register.h"

namespace game::flow {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace game::flow
