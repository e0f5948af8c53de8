#pragma once

#include <cstdint>
#include <string_view>

#include "media/movies/screen.h"

// The cut-outs that the movies share. Colours are sRGB `0xRRGGBB`.

namespace media {

Sprite Sky(std::uint32_t top, std::uint32_t bottom, int stars = 0);
/// Hills and a house with lit windows, as wide as the screen. Its place is `HillsCenter`.
Sprite Hills(std::uint32_t far, std::uint32_t near);
inline constexpr Vector2 HillsCenter{Screen::Width / 2, Screen::Height - 75};
/// A bright disc in a soft halo.
Sprite Glow(int size, std::uint32_t color);
Sprite Words(std::string_view text, int height, std::uint32_t color);
/// Lirra, seen from far away.
Sprite Girl();

}  // namespace media
