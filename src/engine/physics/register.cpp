#include "engine/physics/register.h"

namespace engine::physics {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace engine::physics
