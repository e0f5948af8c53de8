#include "game/body/register.h"

namespace game::body {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace game::body
