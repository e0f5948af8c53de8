// The frame loop and the swapchains, whose images are plain textures of the game's own context.
#include <GLES3/gl3.h>

#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <utility>

#include "runtime.h"

namespace stand_in {
namespace {

// Paces the game's frames, checks the order of its calls and turns what it submits into pictures
// that a test can inspect. A frame goes through WaitFrame, BeginFrame and EndFrame, while its
// predicted time moves from WaitedFrame to BegunFrame and is then cleared. A swapchain image is
// acquired, waited for and released; the release reads its pixels back, and EndFrame copies them
// into the Link. Calls that look up a swapchain need the session's GL context to be current.
template <class Record>
bool HasSameFloats(const Record& a, const Record& b) {
  using Floats = std::array<float, sizeof(Record) / sizeof(float)>;
  // The comparison is exact, with no tolerance: a pose is seven floats and an opening four, and a
  // NaN in either makes them differ.
  return std::bit_cast<Floats>(a) == std::bit_cast<Floats>(b);
}

using Use = Swapchain::Use;

// 4 * 320 = 1280 bytes, so a whole image takes 1280 * 352 = 450560.
constexpr size_t RowBytes = 4 * EyeWidth;

/// The first is not the best, for a game that takes whatever comes first.
std::vector<int64_t> Formats() {
  if (TheLink().HasExtras) return {GL_RGBA8, GL_SRGB8_ALPHA8};
  return {GL_DEPTH_COMPONENT16, GL_RGBA8};
}

Swapchain& FindSwapchain(XrSwapchain handle) {
  // Texture names mean something only in the context that made them or one that shares with it.
  Require(TheSession().Context == eglGetCurrentContext(), XR_ERROR_GRAPHICS_DEVICE_INVALID,
          "the session's GL context is not current");
  return Find(TheSession().Swapchains, handle);
}

// The rows come bottom first, as GL orders them, and Show turns them over.
std::vector<uint8_t> ReadPixels(GLuint texture) {
  std::vector<uint8_t> pixels(RowBytes * EyeHeight);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  glReadPixels(0, 0, EyeWidth, EyeHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Deleting the bound framebuffer binds 0 again, so a release does not keep the binding that the
  // game had.
  glDeleteFramebuffers(1, &framebuffer);
  return pixels;
}

// Takes a linear byte to its sRGB one: 0 stays 0, 1 becomes 13, 128 becomes 188 and 255 stays 255.
uint8_t EncodeSrgb(uint8_t byte) {
  const double linear = byte / 255.0;
  return std::lround(255 *
                     (linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055));
}

void Show(const XrCompositionLayerProjectionView& view, const XrView& located, uint8_t* display) {
  const Swapchain& swapchain = FindSwapchain(view.subImage.swapchain);
  // Released stays empty until the first release; after that it holds the latest released image,
  // even if another is being drawn.
  Require(!swapchain.Released.empty(), XR_ERROR_LAYER_INVALID, "no image has been released");
  const XrRect2Di whole{{0, 0}, {EyeWidth, EyeHeight}};
  Require(std::memcmp(&view.subImage.imageRect, &whole, sizeof(whole)) == 0, XR_ERROR_SWAPCHAIN_RECT_INVALID,
          "the picture is not the whole image");
  // The game must hand back the very values it was given when it located the eyes; even a rounding
  // difference is refused.
  Require(HasSameFloats(view.pose, located.pose) && HasSameFloats(view.fov, located.fov),
          XR_ERROR_POSE_INVALID, "the picture does not claim this eye's pose and opening");

  for (int32_t row = 0; row < EyeHeight; ++row) {
    // Row 0 of the display comes from row 351 of the image, which starts at byte 351 * 1280 =
    // 449280.
    std::memcpy(display + row * RowBytes, &swapchain.Released[(EyeHeight - 1 - row) * RowBytes], RowBytes);
  }
  // An sRGB image holds encoded bytes already. Others are encoded here, so that a test sees the
  // same kind of values whatever format the game chose.
  if (swapchain.Format != GL_SRGB8_ALPHA8)
    std::transform(display, display + RowBytes * EyeHeight, display, EncodeSrgb);
}

void Show(Session& session, const XrCompositionLayerBaseHeader* header, XrTime time) {
  const auto& layer = Typed(reinterpret_cast<const XrCompositionLayerProjection*>(header),
                            XR_TYPE_COMPOSITION_LAYER_PROJECTION);
  Require(Find(session.Spaces, layer.space).Type == XR_REFERENCE_SPACE_TYPE_LOCAL, XR_ERROR_LAYER_INVALID,
          "the layer is not fixed in the room");
  Require(layer.viewCount == 2, XR_ERROR_VALIDATION_FAILURE, "the headset has two eyes");
  // Views holds the eyes as last located, so they must have been located for exactly the time that
  // this frame ends with.
  Require(session.ViewsTime == time, XR_ERROR_TIME_INVALID, "the eyes were not located for this frame");
  for (size_t eye = 0; eye < 2; ++eye) {
    Show(Typed(&layer.views[eye], XR_TYPE_COMPOSITION_LAYER_PROJECTION_VIEW), session.Views[eye],
         TheLink().Pictures[eye].data());
  }
  ++TheLink().FramesWithPictures;
}

void WaitFrame(XrSession handle, const XrFrameWaitInfo* info, XrFrameState* out) {
  Session& session = GetRunning(handle);
  if (info) Typed(info, XR_TYPE_FRAME_WAIT_INFO);
  // BeginFrame empties WaitedFrame, so the next frame may be waited for before the current one has
  // ended.
  Require(!session.WaitedFrame, XR_ERROR_CALL_ORDER_INVALID,
          "it would wait for ever: the last frame was not begun");

  const Link& link = TheLink();
  const auto period = static_cast<XrDuration>(1e9 / link.RefreshRate);
  // Rounds up to the next multiple of the period. At 90 Hz the period is 11111111 ns, so a time of
  // 25000000 gives (2 + 1) * 11111111 = 33333333.
  const XrTime refresh = (Now() / period + 1) * period;
  std::this_thread::sleep_for(std::chrono::nanoseconds(refresh - Now()));
  // The picture is due one period after the wake-up: 33333333 + 11111111 = 44444444 in the example
  // above. EndFrame must be given this same time.
  session.WaitedFrame = session.LastFrameTime = refresh + period;

  Typed(out, XR_TYPE_FRAME_STATE).predictedDisplayTime = session.LastFrameTime;
  out->predictedDisplayPeriod = period;
  out->shouldRender = link.WantsPictures &&
                      (link.State == XR_SESSION_STATE_VISIBLE || link.State == XR_SESSION_STATE_FOCUSED);
}

void BeginFrame(XrSession handle, const XrFrameBeginInfo* info) {
  Session& session = GetRunning(handle);
  if (info) Typed(info, XR_TYPE_FRAME_BEGIN_INFO);
  Require(session.WaitedFrame && !session.BegunFrame, XR_ERROR_CALL_ORDER_INVALID,
          "this frame was not waited for, or the last was not ended");
  // Moving the time on lets the next WaitFrame through and blocks another BeginFrame until
  // EndFrame has cleared it.
  session.BegunFrame = std::exchange(session.WaitedFrame, std::nullopt);
}

void EndFrame(XrSession handle, const XrFrameEndInfo* info) {
  Session& session = GetRunning(handle);
  Require(session.BegunFrame.has_value(), XR_ERROR_CALL_ORDER_INVALID, "no frame was begun");
  // The exchange clears BegunFrame whether or not the time matches, so a frame refused for its
  // time is over all the same.
  Require(Typed(info, XR_TYPE_FRAME_END_INFO).displayTime == std::exchange(session.BegunFrame, std::nullopt),
          XR_ERROR_TIME_INVALID, "the time is not the predicted one");
  Require(info->environmentBlendMode == XR_ENVIRONMENT_BLEND_MODE_OPAQUE,
          XR_ERROR_ENVIRONMENT_BLEND_MODE_UNSUPPORTED, "the display is opaque");
  Require(info->layerCount <= 1, XR_ERROR_LAYER_LIMIT_EXCEEDED, "there is room for one layer");
  // A frame without layers is valid: it counts in Frames but not in FramesWithPictures, and the
  // Link keeps the last pictures.
  if (info->layerCount == 1) Show(session, info->layers[0], info->displayTime);
  session.IsInStep = true;
  ++TheLink().Frames;
}

void EnumerateSwapchainFormats(XrSession handle, uint32_t capacity, uint32_t* count, int64_t* out) {
  GetSession(handle);
  List(Formats().size(), capacity, count, [out](size_t i) { out[i] = Formats()[i]; });
}

void CreateSwapchain(XrSession handle, const XrSwapchainCreateInfo* info, XrSwapchain* out) {
  Session& session = GetSession(handle);
  Require(std::ranges::count(Formats(), Typed(info, XR_TYPE_SWAPCHAIN_CREATE_INFO).format),
          XR_ERROR_SWAPCHAIN_FORMAT_UNSUPPORTED, "the format is not offered");
  Require(info->width == EyeWidth && info->height == EyeHeight && info->sampleCount == 1 &&
              info->faceCount == 1 && info->arraySize == 1 && info->mipCount == 1 &&
              (info->usageFlags & XR_SWAPCHAIN_USAGE_COLOR_ATTACHMENT_BIT),
          XR_ERROR_FEATURE_UNSUPPORTED, "the images are not plain colour targets of the recommended size");
  // The chained structure is not looked into; it is merely allowed once foveation is enabled.
  Require(!info->next || TheInstance().Extensions.contains(XR_FB_FOVEATION_EXTENSION_NAME),
          XR_ERROR_VALIDATION_FAILURE, "the structure of an extension that is not enabled");

  Swapchain swapchain{.Format = info->format};
  for (GLuint& texture : swapchain.Images) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The storage is immutable, with a single level. The last texture made stays bound to
    // GL_TEXTURE_2D.
    glTexStorage2D(GL_TEXTURE_2D, 1, static_cast<GLenum>(info->format), EyeWidth, EyeHeight);
  }
  *out = Add<XrSwapchain>(session.Swapchains, std::move(swapchain));
}

void DestroySwapchain(XrSwapchain handle) {
  // The textures must go before the record, which holds the only list of their names.
  for (const GLuint texture : FindSwapchain(handle).Images) glDeleteTextures(1, &texture);
  Remove(TheSession().Swapchains, handle);
}

void EnumerateSwapchainImages(XrSwapchain handle, uint32_t capacity, uint32_t* count,
                              XrSwapchainImageBaseHeader* out) {
  const auto& images = FindSwapchain(handle).Images;
  List(images.size(), capacity, count, [&](size_t i) {
    // The cast has to come before adding i, because the array's elements are of the OpenGL ES
    // type, not of the base type.
    Typed(reinterpret_cast<XrSwapchainImageOpenGLESKHR*>(out) + i, XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_ES_KHR)
        .image = images[i];
  });
}

/// Images go round one at a time: acquired, waited for, released.
Swapchain& Advance(XrSwapchain handle, Use from, Use to) {
  Swapchain& swapchain = FindSwapchain(handle);
  // The state belongs to the swapchain, not to an image, so a second acquire before the release is
  // refused.
  Require(swapchain.InUse == from, XR_ERROR_CALL_ORDER_INVALID, "acquire, wait and release are out of order");
  swapchain.InUse = to;
  return swapchain;
}

void AcquireSwapchainImage(XrSwapchain handle, const XrSwapchainImageAcquireInfo* info, uint32_t* index) {
  if (info) Typed(info, XR_TYPE_SWAPCHAIN_IMAGE_ACQUIRE_INFO);
  // Current moves on before it is used and wraps round: with three images, 2 would be followed by
  // 0.
  Swapchain& swapchain = Advance(handle, Use::None, Use::Acquired);
  *index = swapchain.Current = (swapchain.Current + 1) % swapchain.Images.size();
}

void WaitSwapchainImage(XrSwapchain handle, const XrSwapchainImageWaitInfo* info) {
  Typed(info, XR_TYPE_SWAPCHAIN_IMAGE_WAIT_INFO);
  const Swapchain& swapchain = Advance(handle, Use::Acquired, Use::Waited);
  // Only now is the image the game's: whatever it has drawn sooner is lost.
  static const std::vector<uint32_t> magenta(EyeWidth * EyeHeight, 0xffff00ff);
  glBindTexture(GL_TEXTURE_2D, swapchain.Images[swapchain.Current]);
  // Whatever the game leaves undrawn therefore shows up as magenta in the Link's pictures.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, EyeWidth, EyeHeight, GL_RGBA, GL_UNSIGNED_BYTE, magenta.data());
}

void ReleaseSwapchainImage(XrSwapchain handle, const XrSwapchainImageReleaseInfo* info) {
  if (info) Typed(info, XR_TYPE_SWAPCHAIN_IMAGE_RELEASE_INFO);
  Swapchain& swapchain = Advance(handle, Use::Waited, Use::None);
  // GL keeps an error until it is asked for, so one raised well before this release is reported
  // here too.
  Require(glGetError() == GL_NO_ERROR, XR_ERROR_VALIDATION_FAILURE, "the drawing has caused a GL error");
  // Copied at once, so the texture can be acquired and drawn again before the frame ends.
  swapchain.Released = ReadPixels(swapchain.Images[swapchain.Current]);
}

void CreateFoveationProfileFB(XrSession handle, const XrFoveationProfileCreateInfoFB* info,
                              XrFoveationProfileFB* out) {
  const void* next = Typed(info, XR_TYPE_FOVEATION_PROFILE_CREATE_INFO_FB).next;
  // The level must be the first structure in the chain; its other fields are ignored.
  const XrFoveationLevelFB level = Typed(static_cast<const XrFoveationLevelProfileCreateInfoFB*>(next),
                                         XR_TYPE_FOVEATION_LEVEL_PROFILE_CREATE_INFO_FB)
                                       .level;
  Require(level <= XR_FOVEATION_LEVEL_HIGH_FB, XR_ERROR_VALIDATION_FAILURE, "there is no such level");
  *out = Add<XrFoveationProfileFB>(GetSession(handle).FoveationProfiles, level);
}

void DestroyFoveationProfileFB(XrFoveationProfileFB handle) {
  Remove(TheSession().FoveationProfiles, handle);
}

void UpdateSwapchainFB(XrSwapchain handle, const XrSwapchainStateBaseHeaderFB* header) {
  FindSwapchain(handle);
  const auto& state = Typed(reinterpret_cast<const XrSwapchainStateFoveationFB*>(header),
                            XR_TYPE_SWAPCHAIN_STATE_FOVEATION_FB);
  // The level is copied, so the profile may be destroyed afterwards. It is kept for the headset as
  // a whole, not for each swapchain.
  TheLink().Foveation = Find(TheSession().FoveationProfiles, state.profile);
}

}  // namespace

// A second argument names the extension that a call belongs to; the calls without one are in the
// core standard.
void AddFrameFunctions(Functions& functions) {
  OFFER(WaitFrame);
  OFFER(BeginFrame);
  OFFER(EndFrame);
  OFFER(EnumerateSwapchainFormats);
  OFFER(CreateSwapchain);
  OFFER(DestroySwapchain);
  OFFER(EnumerateSwapchainImages);
  OFFER(AcquireSwapchainImage);
  OFFER(WaitSwapchainImage);
  OFFER(ReleaseSwapchainImage);
  OFFER(CreateFoveationProfileFB, XR_FB_FOVEATION_EXTENSION_NAME);
  OFFER(DestroyFoveationProfileFB, XR_FB_FOVEATION_EXTENSION_NAME);
  OFFER(UpdateSwapchainFB, XR_FB_SWAPCHAIN_UPDATE_STATE_EXTENSION_NAME);
}

}  // namespace stand_in
