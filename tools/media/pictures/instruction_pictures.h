#pragma once

#include <filesystem>

namespace media {

/// One illustration for each page of the instructions, in "Instructions" under `folder`.
void MakeInstructionPictures(const std::filesystem::path& folder);

}  // namespace media
