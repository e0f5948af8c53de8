#include "engine/render/register.h"

namespace engine::render {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace engine::render
