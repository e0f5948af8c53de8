#include "engine/animation/register.h"

namespace engine::animation {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace engine::animation
