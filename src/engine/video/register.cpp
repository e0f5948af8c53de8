#include "engine/video/register.h"

namespace engine::video {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace engine::video
