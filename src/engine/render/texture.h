#pragma once

#include <cstdint>
#include <memory>

#include "engine/assets/model.h"
#include "engine/render/revision.h"
#include "engine/scene/asset.h"

namespace engine {

template <class T>
class Fields;

enum class TextureFormat {
  Color,  ///< Four bytes a pixel, sRGB with straight alpha; shaders read it as linear.
  Mask,   ///< One byte a pixel, read as the red channel.
  Depth,  ///< A shadow map.
};

struct TextureSampling {
  bool Repeats = false;
  bool Smooth = true;
  bool Mipmaps = false;
};

/// A picture for shaders; v = 0 is its top row. It reaches the GPU when it is first drawn with.
class Texture : public Asset {
 public:
  explicit Texture(TextureFormat format = TextureFormat::Color, TextureSampling sampling = {})
      : Format_(format), Sampling_(sampling) {}
  Texture(std::shared_ptr<const ImageData> image, TextureSampling sampling);

  int32_t Width() const { return Width_; }
  int32_t Height() const { return Height_; }
  TextureFormat Format() const { return Format_; }
  TextureSampling Sampling() const { return Sampling_; }
  /// What was last written; null for a blank texture and for one that a camera draws into.
  const std::shared_ptr<const ImageData>& Image() const { return Image_; }
  const Revision& GetRevision() const { return Revision_; }

  /// Takes the image and its size without copying it. Whoever changes the pixels calls this again.
  void Write(std::shared_ptr<const ImageData> image);
  /// Drops the contents: the texture keeps its size and reads as black until it is filled again.
  void Release();

 protected:
  int32_t Width_ = 0;
  int32_t Height_ = 0;

 private:
  TextureFormat Format_;
  TextureSampling Sampling_;
  std::shared_ptr<const ImageData> Image_;
  Revision Revision_;
};

struct RenderTextureDescriptor {
  int32_t Width = 256;
  int32_t Height = 256;
  TextureFormat Format = TextureFormat::Color;  ///< A colour target has a depth and stencil buffer too.
  int32_t DepthBits = 24;                       ///< 16 or 24, for the format Depth.
  int32_t Samples = 0;                          ///< Above 1 for MSAA.

  bool operator==(const RenderTextureDescriptor&) const = default;
};

/// A texture that a camera or a video draws into.
class RenderTexture : public Texture {
 public:
  static void Describe(Fields<RenderTexture>& fields);

  explicit RenderTexture(const RenderTextureDescriptor& descriptor = {});

  RenderTextureDescriptor Descriptor() const { return {Width_, Height_, Format(), DepthBits_, Samples_}; }

 private:
  int32_t DepthBits_;
  int32_t Samples_;
};

}  // namespace engine
