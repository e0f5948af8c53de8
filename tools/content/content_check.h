#pragma once

#include <filesystem>
#include <vector>

#include "engine/scene/registry.h"

namespace tools {

/// Loads every file under the first `checked_roots` of the roots, and builds its objects with no world, so
/// that no hook runs. The mistakes go to the log. Answers the number of files.
size_t CheckContent(const engine::Registry& registry, const std::vector<std::filesystem::path>& roots,
                    size_t checked_roots);

}  // namespace tools
