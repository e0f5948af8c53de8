/*
 * Wraps the runtime's images for one eye as a single framebuffer that the renderer can draw into.
 * Size and format are chosen before the swapchain is created, and its images are then listed once.
 * In each frame Acquire waits for an image and attaches it, and Release detaches it and hands it
 * back, so the two must alternate. Foveation is applied to the existing swapchain and does nothing
 * unless the instance has the extensions.
 */
#include "engine/xr/openxr/swapchain.h"

#include <algorithm>

namespace engine::openxr {
namespace {

/// The renderer draws both eyes at one size, so this is the larger of the two.
XrExtent2Di RecommendedSize(const Instance& instance) {
  const auto views =
      Enumerate("xrEnumerateViewConfigurationViews", XrViewConfigurationView{XR_TYPE_VIEW_CONFIGURATION_VIEW},
                xrEnumerateViewConfigurationViews, XrInstance{instance}, instance.System(), Stereo);
  // Width and height are maximised separately: views of 1440x1600 and 1400x1700 give 1440x1700,
  // which is neither of them.
  XrExtent2Di size{};
  for (const XrViewConfigurationView& view : views) {
    size.width = std::max(size.width, static_cast<int32_t>(view.recommendedImageRectWidth));
    size.height = std::max(size.height, static_cast<int32_t>(view.recommendedImageRectHeight));
  }
  return size;
}

/// The runtime takes any format but the first to hold linear colour, in which the shadows show bands.
int64_t ChooseFormat(XrSession session) {
  const auto offered =
      Enumerate("xrEnumerateSwapchainFormats", int64_t{0}, xrEnumerateSwapchainFormats, session);
  // The order is the preference here, not the runtime's: the first of the three that is offered
  // wins.
  for (const int64_t format : {GL_SRGB8_ALPHA8, GL_RGB10_A2, GL_RGBA8}) {
    if (std::ranges::count(offered, format) > 0) return format;
  }
  throw HeadsetError("the OpenXR runtime offers no usable picture format");
}

XrFoveationLevelFB ToXr(FoveationLevel level) {
  switch (level) {
    case FoveationLevel::Off: return XR_FOVEATION_LEVEL_NONE_FB;
    case FoveationLevel::Low: return XR_FOVEATION_LEVEL_LOW_FB;
    case FoveationLevel::Medium: return XR_FOVEATION_LEVEL_MEDIUM_FB;
    // Takes High and any value without a case of its own.
    default: return XR_FOVEATION_LEVEL_HIGH_FB;
  }
}

// A texture of 0 detaches the current one. The framebuffer stays bound afterwards.
void Attach(GLuint framebuffer, GLuint texture) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

}  // namespace

Swapchain::Swapchain(const Instance& instance, XrSession session)
    : Instance_(instance),
      Session_(session),
      Size_(RecommendedSize(instance)),
      Format_(ChooseFormat(session)) {
  // Must live until xrCreateSwapchain returns, as `info` points to it. It is linked in only when
  // the extensions are enabled, because a runtime need not know the structure otherwise.
  XrSwapchainCreateInfoFoveationFB foveation{.type = XR_TYPE_SWAPCHAIN_CREATE_INFO_FOVEATION_FB,
                                             .flags = XR_SWAPCHAIN_CREATE_FOVEATION_SCALED_BIN_BIT_FB};
  // One sample: the renderer has resolved its own by the time the picture gets here.
  const XrSwapchainCreateInfo info{
      .type = XR_TYPE_SWAPCHAIN_CREATE_INFO,
      .next = instance.CanFoveate() ? &foveation : nullptr,
      .usageFlags = XR_SWAPCHAIN_USAGE_COLOR_ATTACHMENT_BIT | XR_SWAPCHAIN_USAGE_SAMPLED_BIT,
      .format = Format_,
      .sampleCount = 1,
      .width = static_cast<uint32_t>(Size_.width),
      .height = static_cast<uint32_t>(Size_.height),
      .faceCount = 1,
      .arraySize = 1,
      .mipCount = 1};
  Check(xrCreateSwapchain(session, &info, Handle_.Out()), "xrCreateSwapchain");

  // OpenXR takes the images of any graphics API through a common header type, so this casts for
  // Enumerate, which works with the real one.
  const auto list = [this](uint32_t capacity, uint32_t* count, XrSwapchainImageOpenGLESKHR* images) {
    return xrEnumerateSwapchainImages(Handle_, capacity, count,
                                      reinterpret_cast<XrSwapchainImageBaseHeader*>(images));
  };
  // Each element needs its type filled in before the runtime writes to it, which is what the
  // sample value is for.
  Images_ = Enumerate("xrEnumerateSwapchainImages",
                      XrSwapchainImageOpenGLESKHR{XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_ES_KHR}, list);
}

// The runtime picks the image, so the index can differ from frame to frame and must not be
// guessed.
uint32_t Swapchain::Acquire() {
  const XrSwapchainImageAcquireInfo acquire{XR_TYPE_SWAPCHAIN_IMAGE_ACQUIRE_INFO};
  uint32_t index = 0;
  Check(xrAcquireSwapchainImage(Handle_, &acquire, &index), "xrAcquireSwapchainImage");
  // Acquiring gives the index, but the compositor may still be reading that image. It must not be
  // drawn to until this wait has succeeded.
  const XrSwapchainImageWaitInfo wait{.type = XR_TYPE_SWAPCHAIN_IMAGE_WAIT_INFO,
                                      .timeout = XR_INFINITE_DURATION};
  while (Check(xrWaitSwapchainImage(Handle_, &wait), "xrWaitSwapchainImage") == XR_TIMEOUT_EXPIRED) continue;

  Attach(Framebuffer_, Images_.at(index).image);
  return Framebuffer_;
}

void Swapchain::Release() {
  // Detached first, so that later drawing to the framebuffer cannot reach an image that belongs to
  // the runtime again.
  Attach(Framebuffer_, 0);
  // Sends the pending drawing commands to the driver before the image is given back.
  glFlush();
  const XrSwapchainImageReleaseInfo info{XR_TYPE_SWAPCHAIN_IMAGE_RELEASE_INFO};
  Check(xrReleaseSwapchainImage(Handle_, &info), "xrReleaseSwapchainImage");
}

void Swapchain::SetFoveation(FoveationLevel level) {
  if (!Instance_.CanFoveate()) return;
  // The loader does not export extension functions, so they are looked up through the instance.
  const auto create = Instance_.Find<PFN_xrCreateFoveationProfileFB>("xrCreateFoveationProfileFB");
  const auto update = Instance_.Find<PFN_xrUpdateSwapchainFB>("xrUpdateSwapchainFB");
  const auto destroy = Instance_.Find<PFN_xrDestroyFoveationProfileFB>("xrDestroyFoveationProfileFB");

  // With the dynamic mode disabled the level stays as set, instead of varying with the load.
  XrFoveationLevelProfileCreateInfoFB fixed{.type = XR_TYPE_FOVEATION_LEVEL_PROFILE_CREATE_INFO_FB,
                                            .level = ToXr(level),
                                            .dynamic = XR_FOVEATION_DYNAMIC_DISABLED_FB};
  // The level travels as a structure chained to the general one, so `fixed` must outlive the call
  // to `create`.
  const XrFoveationProfileCreateInfoFB info{.type = XR_TYPE_FOVEATION_PROFILE_CREATE_INFO_FB, .next = &fixed};
  XrSwapchainStateFoveationFB state{XR_TYPE_SWAPCHAIN_STATE_FOVEATION_FB};
  // A refusal leaves the picture as fine as it was.
  if (XR_FAILED(create(Session_, &info, &state.profile))) return;
  // The profile is needed just for this update, so it is destroyed right after it and not kept.
  update(Handle_, reinterpret_cast<const XrSwapchainStateBaseHeaderFB*>(&state));
  destroy(state.profile);
}

}  // namespace engine::openxr
