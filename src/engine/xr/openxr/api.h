// The OpenXR headers, and what makes their calls comfortable. For this folder only.
#pragma once

#include <EGL/egl.h>

#define XR_USE_GRAPHICS_API_OPENGL_ES
#define XR_USE_PLATFORM_EGL
#include <openxr/openxr_platform.h>

#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/xr/openxr/openxr_device.h"

namespace engine::openxr {

inline constexpr XrViewConfigurationType Stereo = XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO;
inline constexpr XrPosef IdentityPose{.orientation = {.w = 1}};

/// A call that the runtime has refused.
class CallError : public HeadsetError {
 public:
  CallError(XrResult result, const char* call);

  /// The headset or its runtime has gone away, through no fault of the call's.
  bool IsLoss() const { return Result_ == XR_ERROR_SESSION_LOST || Result_ == XR_ERROR_INSTANCE_LOST; }

 private:
  XrResult Result_;
};

/// Throws CallError for a failure, and passes any kind of success on.
inline XrResult Check(XrResult result, const char* call) {
  if (XR_FAILED(result)) throw CallError(result, call);
  return result;
}

/// Asks `list` for the size of its list, then for the list. `blank` is what an element starts as.
template <class T, class List, class... Args>
std::vector<T> Enumerate(const char* call, T blank, List list, Args... args) {
  uint32_t count = 0;
  Check(list(args..., 0, &count, nullptr), call);
  std::vector<T> elements(count, blank);
  Check(list(args..., count, &count, elements.data()), call);
  elements.resize(count);
  return elements;
}

/// Owns one handle.
template <class Handle, XrResult (*Destroy)(Handle)>
class Owned {
 public:
  Owned() = default;
  Owned(Owned&& other) noexcept { std::swap(Handle_, other.Handle_); }
  Owned& operator=(Owned&& other) noexcept {
    std::swap(Handle_, other.Handle_);
    return *this;
  }
  ~Owned() {
    if (Handle_ != XR_NULL_HANDLE) Destroy(Handle_);
  }

  operator Handle() const { return Handle_; }
  /// For the call that makes it.
  Handle* Out() { return &Handle_; }

 private:
  Handle Handle_ = XR_NULL_HANDLE;
};

using Space = Owned<XrSpace, xrDestroySpace>;

constexpr XrDuration ToDuration(double seconds) { return static_cast<XrDuration>(seconds * 1e9); }

// OpenXR is right-handed, with z pointing back: each space is the other's mirror image.
inline Pose FromXr(const XrPosef& pose) {
  const auto& [q, p] = pose;
  return {{p.x, p.y, -p.z}, {q.w, -q.x, -q.y, q.z}};
}
inline XrPosef ToXr(const Pose& pose) {
  const auto& [p, q] = pose;
  return {{-q.x, -q.y, q.z, q.w}, {p.x, p.y, -p.z}};
}

}  // namespace engine::openxr
