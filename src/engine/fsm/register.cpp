#include "engine/fsm/register.h"

namespace engine::fsm {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace engine::fsm
