#pragma once

#include "engine/render/gl/gl_object.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// A texture on the GPU, and the buffers through which it is drawn into.
class TextureCopy {
 public:
  void Upload(const Texture& texture);

  /// False until it has been written or drawn into.
  bool IsFilled() const { return IsFilled_; }
  void Bind() { glBindTexture(GL_TEXTURE_2D, Name_); }

  void BindAsTarget(const RenderTextureDescriptor& descriptor);
  void Resolve(const RenderTextureDescriptor& descriptor);
  void BindForReading(const RenderTextureDescriptor& descriptor);

 private:
  void AttachBuffers(const RenderTextureDescriptor& descriptor);

  TextureName Name_;
  Framebuffer Plain_;
  Framebuffer Multisampled_;
  Renderbuffer ColorSamples_;
  Renderbuffer DepthAndStencil_;
  GLsizei Samples_ = 0;
  bool HasBuffers_ = false;
  bool IsFilled_ = false;
};

}  // namespace engine::gl
