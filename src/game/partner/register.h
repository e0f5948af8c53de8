#pragma once

namespace engine {
class Registry;
}

namespace game::partner {

/// Makes this folder's types known to content.
void Register(engine::Registry& registry);

}  // namespace game::partner
