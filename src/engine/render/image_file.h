#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/model.h"

namespace engine {

/// Reads a PNG or JPEG file; reports a content error and answers null when it cannot.
std::shared_ptr<const ImageData> ReadImage(const std::filesystem::path& file);

/// Makes the folder if need be. False when the file could not be written.
[[nodiscard]] bool WritePng(const std::filesystem::path& file, const ImageData& image);

}  // namespace engine
