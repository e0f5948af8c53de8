#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "media/kit/canvas.h"

namespace media {

/// A picture painted once. Moving such cut-outs is far quicker than painting each frame.
struct Sprite {
  Sprite(int width, int height, const std::function<void(Canvas&)>& paint);

  int Width;
  int Height;
  std::vector<std::uint8_t> Bytes;  ///< RGBA
};

/// The frame being put together. Points are in pixels from the top left corner.
class Screen {
 public:
  static constexpr int Width = 640;
  static constexpr int Height = 360;
  static constexpr Vector2 Middle{Width / 2, Height / 2};

  /// Starts a frame from an opaque sprite of the screen's size.
  void Begin(const Sprite& backdrop) { Bytes_ = backdrop.Bytes; }
  void Draw(const Sprite& sprite, Vector2 center, float opacity = 1);
  /// 0 is black.
  void Dim(float brightness);
  std::span<const std::uint8_t> Bytes() const { return Bytes_; }

 private:
  std::vector<std::uint8_t> Bytes_;
};

}  // namespace media
