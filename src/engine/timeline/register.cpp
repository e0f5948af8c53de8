#include "engine/timeline/register.h"

namespace engine::timeline {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace engine::timeline
