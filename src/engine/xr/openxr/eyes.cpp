/*
 * Locates both eyes for a given display time, has the renderer draw them into one swapchain image
 * each, and returns the projection layer for the frame's end. The renderer gets each eye relative
 * to the head, while the layer keeps the poses in the caller's space. The views persist between
 * calls, so a position that is not refreshed stays in use.
 */
#include "engine/xr/openxr/eyes.h"

#include "engine/render/graphics.h"
#include "engine/scene/world.h"

namespace engine::openxr {
namespace {

// The renderer wants tangents, not angles: an `angleLeft` of -45 degrees becomes -1.
Lens ToLens(const XrFovf& fov) {
  return {std::tan(fov.angleLeft), std::tan(fov.angleRight), std::tan(fov.angleDown), std::tan(fov.angleUp)};
}

Pose RelativeTo(const Pose& origin, const Pose& pose) {
  const Quaternion back = Inverse(origin.Rotation);
  return {back * (pose.Position - origin.Position), back * pose.Rotation};
}

}  // namespace

Eyes::Eyes(const Instance& instance, XrSession session)
    : Session_(session), Swapchains_{Swapchain(instance, session), Swapchain(instance, session)} {
  for (size_t i = 0; i < Count; ++i) {
    Views_[i] = {.type = XR_TYPE_COMPOSITION_LAYER_PROJECTION_VIEW, .subImage = Swapchains_[i].WholeImage()};
  }
}

const XrCompositionLayerProjection* Eyes::Draw(Gpu& gpu, XrSpace space, XrTime time, const Pose& head) {
  // Leaving before any Acquire keeps the swapchains balanced, as no image is then waiting for its
  // Release.
  if (!Locate(space, time)) return nullptr;

  std::array<EyeView, Count> eyes;
  for (size_t i = 0; i < Count; ++i) {
    eyes[i] = {.Offset = RelativeTo(head, FromXr(Views_[i].pose)),
               .Opening = ToLens(Views_[i].fov),
               .Framebuffer = Swapchains_[i].Acquire(),
               .Area = Swapchains_[i].Area(),
               .Colors = Swapchains_[i].GetEncoding()};
  }
  Global<Graphics>().Draw(gpu, eyes);
  for (Swapchain& swapchain : Swapchains_) swapchain.Release();

  // The layer points into Views_, so both are members and must stay untouched until the frame has
  // been ended.
  Layer_ = {.type = XR_TYPE_COMPOSITION_LAYER_PROJECTION,
            .space = space,
            .viewCount = Count,
            .views = Views_.data()};
  return &Layer_;
}

void Eyes::Mirror(Gpu& gpu, const Viewport& window) const {
  const Viewport eye = Swapchains_.front().Area();
  // Scales the eye's shape until it covers the window, then centres it. A 1600x900 window and a
  // square eye give 1600x1600 at (0, -350), so top and bottom are cut off.
  const int32_t width = std::max(window.Width, window.Height * eye.Width / eye.Height);
  const int32_t height = std::max(window.Height, window.Width * eye.Height / eye.Width);
  const Viewport cover{(window.Width - width) / 2, (window.Height - height) / 2, width, height};
  Global<Graphics>().RepeatFirstEye(gpu, Count, cover);
}

void Eyes::SetFoveation(FoveationLevel level) {
  for (Swapchain& swapchain : Swapchains_) swapchain.SetFoveation(level);
}

bool Eyes::Locate(XrSpace space, XrTime time) {
  const XrViewLocateInfo info{
      .type = XR_TYPE_VIEW_LOCATE_INFO, .viewConfigurationType = Stereo, .displayTime = time, .space = space};
  XrViewState state{XR_TYPE_VIEW_STATE};
  std::array<XrView, Count> found{{{XR_TYPE_VIEW}, {XR_TYPE_VIEW}}};
  uint32_t count = 0;
  Check(xrLocateViews(Session_, &info, &state, Count, &count, found.data()), "xrLocateViews");
  // Without an orientation, Views_ keeps its old content and nothing is drawn.
  if (count != Count || !(state.viewStateFlags & XR_VIEW_STATE_ORIENTATION_VALID_BIT)) return false;

  for (size_t i = 0; i < Count; ++i) {
    Views_[i].fov = found[i].fov;
    Views_[i].pose.orientation = found[i].pose.orientation;
    // A headset that has lost sight of the room can still be turned, where it last was.
    if (state.viewStateFlags & XR_VIEW_STATE_POSITION_VALID_BIT)
      Views_[i].pose.position = found[i].pose.position;
  }
  return true;
}

}  // namespace engine::openxr
