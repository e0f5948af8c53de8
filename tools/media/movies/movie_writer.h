#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>

#include "media/synth/wave.h"

namespace media {

struct Movie {
  int Width = 640;
  int Height = 360;
  int FrameRate = 24;
  float Seconds = 0;
  /// The picture at a time, as RGBA rows from the top. It must stay valid until the next call.
  std::function<std::span<const std::uint8_t>(float time)> Paint;
  Wave Sound;  ///< Empty for a silent movie.
};

/// Writes H.264 with AAC sound to a ".mp4" file, or silent VP9 to a ".webm" file. Throws when it cannot.
void WriteMovie(const std::filesystem::path& path, const Movie& movie);

}  // namespace media
