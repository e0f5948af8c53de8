#pragma once

#include <filesystem>

#include "media/kit/model_file.h"

// Each of these writes its files into the folder of the models.

namespace media {

void MakeLirra(const std::filesystem::path& folder);
void MakePhantom(const std::filesystem::path& folder);
/// The clips that Lirra and the phantom share.
void MakeMotions(const std::filesystem::path& folder);

}  // namespace media
