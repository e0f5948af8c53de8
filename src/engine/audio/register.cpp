#include "engine/audio/register.h"

namespace engine::audio {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace engine::audio
