#pragma once

namespace engine {
class Registry;
}

namespace engine::xr {

/// Makes this folder's types known to content.
void Register(engine::Registry& registry);

}  // namespace engine::xr
