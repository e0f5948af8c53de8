#include "game/partner/register.h"

namespace game::partner {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace game::partner
