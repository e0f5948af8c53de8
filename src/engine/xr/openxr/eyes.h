#pragma once

#include <array>

#include "engine/xr/openxr/swapchain.h"

namespace engine::openxr {

/// Draws the world for the headset's two displays.
class Eyes {
 public:
  static constexpr uint32_t Count = 2;

  Eyes(const Instance& instance, XrSession session);

  /// Draws from where the eyes will be at `time`. That is later than the world's last step, whose pose of
  /// the head is `head`. The answer is good until the next call, and null when the eyes cannot be found.
  const XrCompositionLayerProjection* Draw(Gpu& gpu, XrSpace space, XrTime time, const Pose& head);
  /// Repeats the left eye's last picture in a window, cropped to fill it.
  void Mirror(Gpu& gpu, const Viewport& window) const;

  void SetFoveation(FoveationLevel level);

 private:
  bool Locate(XrSpace space, XrTime time);

  XrSession Session_;
  std::array<Swapchain, Count> Swapchains_;
  std::array<XrCompositionLayerProjectionView, Count> Views_;
  XrCompositionLayerProjection Layer_{};
};

}  // namespace engine::openxr
