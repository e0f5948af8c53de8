/*
 * Holds a texture on the GPU and, once it is drawn into or read back, the framebuffers around it.
 * Upload brings in pixels and sampling; BindAsTarget and BindForReading make the buffers when
 * first needed. With multisampling, drawing goes to separate renderbuffers and reaches the texture
 * only through Resolve. IsFilled_ and HasBuffers_ carry the state between these calls, and Upload
 * resets both.
 */
#include "engine/render/gl/texture_copy.h"

#include <algorithm>

namespace engine::gl {
namespace {

// Acts on the texture that is bound, so Bind has to come first.
void SetSampling(TextureSampling sampling) {
  const GLint wrap = sampling.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  const GLint filter = sampling.Smooth ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.Mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
}

void AttachStorage(Renderbuffer& buffer, GLenum attachment, GLenum format, GLsizei samples,
                   const RenderTextureDescriptor& size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.Width, size.Height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

void TextureCopy::Upload(const Texture& texture) {
  const bool is_mask = texture.Format() == TextureFormat::Mask;
  const ImageData* image = texture.Image().get();
  // Starting with size_t keeps the product from overflowing 32 bits. A 256 by 256 picture needs
  // 65536 bytes as a mask and 262144 in colour.
  const size_t size = size_t{is_mask ? 1u : 4u} * texture.Width() * texture.Height();
  // A texture with no image, or with too few bytes for its size, stays unfilled, and no pixels are
  // passed to GL.
  IsFilled_ = image && size > 0 && image->Pixels.size() >= size;
  HasBuffers_ = false;
  Bind();
  SetSampling(texture.Sampling());
  if (!IsFilled_) return;
  // Colours are stored as sRGB, so sampling turns them linear; a mask's single channel is read as
  // it is.
  glTexImage2D(GL_TEXTURE_2D, 0, is_mask ? GL_R8 : GL_SRGB8_ALPHA8, texture.Width(), texture.Height(), 0,
               is_mask ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, image->Pixels.data());
  if (texture.Sampling().Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureCopy::BindAsTarget(const RenderTextureDescriptor& descriptor) {
  if (!HasBuffers_) AttachBuffers(descriptor);
  glBindFramebuffer(GL_FRAMEBUFFER, Samples_ > 0 ? Multisampled_ : Plain_);
  // Set after AttachBuffers, which reads the flag to decide whether the texture still needs
  // storage.
  IsFilled_ = true;
}

void TextureCopy::Resolve(const RenderTextureDescriptor& descriptor) {
  // Without multisampling the drawing went straight into the texture, so there is nothing to copy.
  if (Samples_ == 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Multisampled_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Plain_);
  const GLint width = descriptor.Width, height = descriptor.Height;
  // Both rectangles are the same because OpenGL ES 3.0 does not let a multisampled blit scale or
  // shift. Only colour is copied, not depth or stencil.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void TextureCopy::BindForReading(const RenderTextureDescriptor& descriptor) {
  if (!HasBuffers_) AttachBuffers(descriptor);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Plain_);
}

void TextureCopy::AttachBuffers(const RenderTextureDescriptor& descriptor) {
  HasBuffers_ = true;
  Bind();
  glBindFramebuffer(GL_FRAMEBUFFER, Plain_);
  if (descriptor.Format == TextureFormat::Depth) {
    glTexImage2D(GL_TEXTURE_2D, 0, descriptor.DepthBits == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24,
                 descriptor.Width, descriptor.Height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // Lets a shadow sampler compare a reference depth with the stored one instead of returning the
    // depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Name_, 0);
    return;
  }
  // A texture that already holds uploaded pixels keeps them; otherwise storage is made with
  // undefined contents.
  if (!IsFilled_) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, descriptor.Width, descriptor.Height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
  }
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Name_, 0);
  if (descriptor.Samples > 1) {
    glGetIntegerv(GL_MAX_SAMPLES, &Samples_);
    // The driver's limit wins: asking for 8 where it allows 4 gives 4.
    Samples_ = std::min(Samples_, descriptor.Samples);
    glBindFramebuffer(GL_FRAMEBUFFER, Multisampled_);
    AttachStorage(ColorSamples_, GL_COLOR_ATTACHMENT0, GL_SRGB8_ALPHA8, Samples_, descriptor);
  }
  // Goes to whichever framebuffer was bound last: Multisampled_ when there are samples, Plain_
  // when not. Its sample count must match the colour's, or the framebuffer is incomplete; a count
  // of 0 gives ordinary storage.
  AttachStorage(DepthAndStencil_, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, Samples_, descriptor);
}

}  // namespace engine::gl
