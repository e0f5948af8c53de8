#include "game/frame/register.h"

namespace game::frame {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace game::frame
