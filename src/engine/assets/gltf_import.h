#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/model.h"

namespace engine {

/// Reads a .glb or .gltf file. A broken one is reported as a content error and gives null.
/// Safe on any thread.
std::shared_ptr<const Model> ImportGltf(const std::filesystem::path& file);

}  // namespace engine
