#pragma once

#include <string>

#include "engine/scene/registry.h"

namespace tools {

/// Every type that content may name, with its keys, their types and their defaults, as Markdown.
std::string WriteTypeReference(const engine::Registry& registry);

}  // namespace tools
