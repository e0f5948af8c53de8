#pragma once

#include <filesystem>
#include <optional>

#include "engine/audio/audio_file.h"

namespace engine {

/// A movie's whole sound as stereo; none for a silent movie, and for a broken one, which is reported.
std::optional<AudioSamples> DecodeSoundtrack(const std::filesystem::path& file);

}  // namespace engine
