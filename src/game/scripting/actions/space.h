#pragma once

namespace game {

/// Whose axes a direction is given in: the world's, or the object's own.
enum class Space { World, Self };

}  // namespace game
