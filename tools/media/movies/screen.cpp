/*
 * Paints sprites once into byte buffers and blends them onto the frame in integer arithmetic.
 * Begin must fill the frame before Draw or Dim touches it.
 */
#include "media/movies/screen.h"

#include <algorithm>

namespace media {

Sprite::Sprite(int width, int height, const std::function<void(Canvas&)>& paint)
    : Width(width), Height(height) {
  Canvas canvas(width, height);
  paint(canvas);
  Bytes = canvas.ToBytes();
}

void Screen::Draw(const Sprite& sprite, Vector2 center, float opacity) {
  // At full opacity 257 * 255 = 65535, near enough to 65536 that, after rounding, an opaque pixel
  // replaces the old one exactly.
  const int strength = static_cast<int>(257 * Clamp01(opacity));
  if (strength == 0) return;
  const int left = static_cast<int>(center.x) - sprite.Width / 2;
  const int top = static_cast<int>(center.y) - sprite.Height / 2;
  // Both loops are clipped to the screen, so a sprite may hang over an edge or lie wholly outside.
  for (int y = std::max(top, 0); y < std::min(top + sprite.Height, Height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + sprite.Width, Width); ++x) {
      const std::uint8_t* const from = sprite.Bytes.data() + 4 * ((y - top) * sprite.Width + x - left);
      std::uint8_t* const to = Bytes_.data() + 4 * (y * Width + x);
      const int cover = from[3] * strength;  // out of 65536
      if (cover == 0) continue;
      for (int channel = 0; channel < 3; ++channel)
        to[channel] += ((from[channel] - to[channel]) * cover + 32768) >> 16;
    }
  }
}

void Screen::Dim(float brightness) {
  if (brightness >= 1) return;
  const int scale = static_cast<int>(256 * brightness);
  for (std::uint8_t& byte : Bytes_) byte = static_cast<std::uint8_t>((byte * scale) >> 8);
}

}  // namespace media
