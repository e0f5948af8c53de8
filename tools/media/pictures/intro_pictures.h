#pragma once

#include <filesystem>

namespace media {

/// The card beside the intro movie, for each language, in "Intro" under `folder`.
void MakeIntroPictures(const std::filesystem::path& folder);

}  // namespace media
