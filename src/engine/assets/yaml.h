#pragma once

#include <optional>
#include <string>

#include "engine/core/node.h"

namespace engine {

/// None for a syntax error. That, and a duplicate key, are reported as content errors of `file`.
/// Anchors and aliases work, and `<<: *anchor` gives a map the keys that it lacks.
std::optional<Node> ParseYaml(const std::string& text, std::string file);

}  // namespace engine
