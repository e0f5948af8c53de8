#pragma once

namespace game {

/// Names the game's layers and says which of them bump into which.
void DeclareLayers();

}  // namespace game
