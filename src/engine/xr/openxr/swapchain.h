#pragma once

#include <vector>

#include "engine/render/gl/gl_object.h"
#include "engine/render/gpu.h"
#include "engine/xr/device_state.h"
#include "engine/xr/openxr/instance.h"

namespace engine::openxr {

/// The runtime's ring of images for one eye, of the size that it recommends.
class Swapchain {
 public:
  Swapchain(const Instance& instance, XrSession session);

  Viewport Area() const { return {0, 0, Size_.width, Size_.height}; }
  XrSwapchainSubImage WholeImage() const { return {.swapchain = Handle_, .imageRect = {.extent = Size_}}; }
  Encoding GetEncoding() const { return Format_ == GL_SRGB8_ALPHA8 ? Encoding::Srgb : Encoding::Linear; }

  /// Waits for the next image, and answers a framebuffer that draws into it.
  uint32_t Acquire();
  void Release();

  /// Does nothing on a runtime that cannot.
  void SetFoveation(FoveationLevel level);

 private:
  const Instance& Instance_;
  XrSession Session_;
  XrExtent2Di Size_;
  int64_t Format_;
  Owned<XrSwapchain, xrDestroySwapchain> Handle_;
  std::vector<XrSwapchainImageOpenGLESKHR> Images_;
  gl::Framebuffer Framebuffer_;
};

}  // namespace engine::openxr
