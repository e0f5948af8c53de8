/*
 * Keeps a texture's image, size and revision in step; a render texture takes its size from a
 * descriptor instead.
 */
#include "engine/render/texture.h"

#include "engine/scene/fields.h"

namespace engine {

Texture::Texture(std::shared_ptr<const ImageData> image, TextureSampling sampling)
    : Texture(TextureFormat::Color, sampling) {
  Write(std::move(image));
}

void Texture::Write(std::shared_ptr<const ImageData> image) {
  Image_ = std::move(image);
  // A null image leaves the size alone: a released 64 by 32 texture still reports 64 by 32.
  if (Image_) {
    Width_ = Image_->Width;
    Height_ = Image_->Height;
  }
  // Advances even for the same image, whose pixels may have changed.
  Revision_.Advance();
}

void Texture::Release() { Write(nullptr); }

void RenderTexture::Describe(Fields<RenderTexture>& fields) {
  fields.Add("width", &RenderTexture::Width_).Range(1, 4096);
  fields.Add("height", &RenderTexture::Height_).Range(1, 4096);
  fields.Add("samples", &RenderTexture::Samples_).Range(0, 8);
}

RenderTexture::RenderTexture(const RenderTextureDescriptor& descriptor)
    : Texture(descriptor.Format), DepthBits_(descriptor.DepthBits), Samples_(descriptor.Samples) {
  Width_ = descriptor.Width;
  Height_ = descriptor.Height;
}

}  // namespace engine
