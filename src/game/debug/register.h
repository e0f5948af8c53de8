#pragma once

namespace engine {
class Registry;
}

namespace game::debug {

/// Makes this folder's types known to content.
void Register(engine::Registry& registry);

}  // namespace game::debug
