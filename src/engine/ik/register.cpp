#include "engine/ik/register.h"

namespace engine::ik {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace engine::ik
