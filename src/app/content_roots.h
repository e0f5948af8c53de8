#pragma once

#include <filesystem>
#include <vector>

namespace game {

/// The folders "content" and "media": the nearest beside or above the running program (the build folder), or
/// in its share/lirra (an installed game). Empty, after saying where it looked, when there are none, or when
/// the media or the font in them is missing.
std::vector<std::filesystem::path> FindContentRoots();

}  // namespace game
