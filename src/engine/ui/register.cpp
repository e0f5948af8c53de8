#include "engine/ui/register.h"

namespace engine::ui {

void Register([[maybe_unused]] engine::Registry& registry) {}

}  // namespace engine::ui
