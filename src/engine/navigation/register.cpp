#include "engine/navigation/register.h"

namespace engine::navigation {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace engine::navigation
