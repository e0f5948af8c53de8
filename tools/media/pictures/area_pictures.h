#pragma once

#include <filesystem>

namespace media {

/// The pictures of the save slots and the pages of the retry book, each in its bundle folder under `bundles`.
void MakeAreaPictures(const std::filesystem::path& bundles);

}  // namespace media
