// Pictures of the current world, drawn with no window. Each is also saved as build/shots/<name>.png.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "engine/render/graphics.h"

namespace test {

struct PictureOptions {
  int32_t Width = 960;
  int32_t Height = 600;
  float FieldOfView = 70;  ///< Degrees from top to bottom.
  int32_t Samples = 4;
};

/// Colours read from it are as a screen shows them: sRGB, 0..1.
class Picture {
 public:
  Picture(engine::ImageData image, const engine::Matrix4& view_projection)
      : Image_(std::move(image)), ViewProjection_(view_projection) {}

  const engine::ImageData& Image() const { return Image_; }
  engine::Color Pixel(int32_t x, int32_t y) const;
  /// From (0, 0) at the top left to (1, 1).
  engine::Color At(float u, float v) const;
  /// Where a point of the world appears. Throws when it is out of the picture.
  engine::Color At(engine::Vector3 point) const;
  /// The share of the pixels, 0..1, whose colour passes the test.
  float ShareOf(const std::function<bool(engine::Color)>& test) const;

 private:
  engine::ImageData Image_;
  engine::Matrix4 ViewProjection_;
};

/// The mean of red, green and blue.
inline float Brightness(engine::Color color) { return (color.R + color.G + color.B) / 3; }

/// Whether no channel but alpha differs by more than `tolerance`.
testing::AssertionResult LooksLike(engine::Color seen, engine::Color wanted, float tolerance = 0.02f);

/// What the main camera, the player's head, sees.
Picture TakePicture(std::string_view name, const PictureOptions& options = {});
/// From anywhere, with the main camera's fade and effects. A world that has no camera is given one, with a
/// sky.
Picture TakePicture(std::string_view name, engine::Vector3 from, engine::Vector3 towards,
                    const PictureOptions& options = {});

/// What a headset's frame of the main camera costs: both eyes, the shadows and the other cameras. Needs no
/// GL.
engine::FrameStats MeasureFrame();

/// Draws the main camera's view as the desktop's window would, and waits for the driver. It is not kept.
void DrawAsWindow(int32_t width, int32_t height);

/// The GPU of this process, for what the above do not cover.
engine::Gpu& HeadlessGpu();
/// Lets go of the shaders that the driver has compiled, as the end of a process would.
void ForgetShaders();

}  // namespace test
