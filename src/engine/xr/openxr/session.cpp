/*
 * Creates the OpenXR session on the current EGL context and follows its life through the runtime's
 * events. ReadEvents drains the queue, and Enter begins or ends the session as the states demand,
 * which sets the flags behind IsRunning and IsOver. Frames are bracketed by BeginFrame and
 * EndFrame while it runs. Leave goes on doing both, with empty frames, until the runtime reports
 * the exit or the time is up.
 */
#include "engine/xr/openxr/session.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/scene/time.h"

namespace engine::openxr {
namespace {

using namespace std::chrono_literals;

// Bounds the loop in Leave, so that an unresponsive runtime does not keep it going round.
constexpr auto LongestFarewell = 2s;

/// The runtime insists on being asked this before it makes a session.
void CheckGraphicsRequirements(const Instance& instance) {
  constexpr const char* Call = "xrGetOpenGLESGraphicsRequirementsKHR";
  XrGraphicsRequirementsOpenGLESKHR needs{XR_TYPE_GRAPHICS_REQUIREMENTS_OPENGL_ES_KHR};
  Check(instance.Find<PFN_xrGetOpenGLESGraphicsRequirementsKHR>(Call)(instance, instance.System(), &needs),
        Call);

  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  constexpr uint32_t AnyPatch = 0xffffffff;
  // OpenGL ES reports no patch number. Filling it with ones lets a 3.2 driver meet a demand for
  // 3.2.5, while a demand for 3.3.0 still fails.
  if (XR_MAKE_VERSION(major, minor, AnyPatch) < needs.minApiVersionSupported) {
    throw HeadsetError("the OpenXR runtime needs a later OpenGL ES than the driver has");
  }
}

XrGraphicsBindingEGLMNDX CurrentContext() {
  XrGraphicsBindingEGLMNDX binding{.type = XR_TYPE_GRAPHICS_BINDING_EGL_MNDX,
                                   .getProcAddress = eglGetProcAddress,
                                   .display = eglGetCurrentDisplay(),
                                   .context = eglGetCurrentContext()};
  if (binding.context == EGL_NO_CONTEXT) throw HeadsetError("the window does not draw through EGL");

  // The binding wants the config that the context was made with, but a context gives just its ID.
  // Choosing by that ID finds the config again, as EGL then ignores all other attributes.
  EGLint id = 0, count = 0;
  eglQueryContext(binding.display, binding.context, EGL_CONFIG_ID, &id);
  const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
  eglChooseConfig(binding.display, wanted, &binding.config, 1, &count);
  return binding;
}

/// Opaque, unless the display is one that is seen through.
XrEnvironmentBlendMode ChooseBlendMode(const Instance& instance) {
  constexpr XrEnvironmentBlendMode Opaque = XR_ENVIRONMENT_BLEND_MODE_OPAQUE;
  const auto modes = Enumerate("xrEnumerateEnvironmentBlendModes", Opaque, xrEnumerateEnvironmentBlendModes,
                               XrInstance{instance}, instance.System(), Stereo);
  // An empty list also counts as opaque, which keeps `front` from being called on it.
  return modes.empty() || std::ranges::count(modes, Opaque) > 0 ? Opaque : modes.front();
}

}  // namespace

Session::Session(const Instance& instance) : Instance_(instance), BlendMode_(ChooseBlendMode(instance)) {
  CheckGraphicsRequirements(instance);
  // The session is made for whatever context is current on this thread, so the window must exist
  // by now.
  const XrGraphicsBindingEGLMNDX binding = CurrentContext();
  const XrSessionCreateInfo info{
      .type = XR_TYPE_SESSION_CREATE_INFO, .next = &binding, .systemId = instance.System()};
  Check(xrCreateSession(instance, &info, Handle_.Out()), "xrCreateSession");
}

void Session::ReadEvents() {
  while (!IsOver_) {
    // A new buffer for each event, since xrPollEvent overwrites the type that it needs to find on
    // entry.
    XrEventDataBuffer event{XR_TYPE_EVENT_DATA_BUFFER};
    if (Check(xrPollEvent(Instance_, &event), "xrPollEvent") == XR_EVENT_UNAVAILABLE) return;
    ReadEvent(event);
  }
}

// With a change announced for time 500, a call for 480 gives false, one for 500 gives true and
// clears it, and the next gives false again.
bool Session::TakeRecentering(XrTime time) {
  if (!RecenteringTime_ || time < *RecenteringTime_) return false;
  RecenteringTime_.reset();
  return true;
}

// The wait must come before the begin, and each frame begun here needs its EndFrame, even when
// nothing was drawn.
XrFrameState Session::BeginFrame() {
  const XrFrameWaitInfo wait{XR_TYPE_FRAME_WAIT_INFO};
  XrFrameState frame{XR_TYPE_FRAME_STATE};
  Check(xrWaitFrame(Handle_, &wait, &frame), "xrWaitFrame");
  const XrFrameBeginInfo begin{XR_TYPE_FRAME_BEGIN_INFO};
  Check(xrBeginFrame(Handle_, &begin), "xrBeginFrame");
  return frame;
}

// The display time has to be the one that was predicted for this frame. A null picture submits no
// layers, which OpenXR allows.
void Session::EndFrame(const XrFrameState& frame, const XrCompositionLayerProjection* picture) {
  const auto* layer = reinterpret_cast<const XrCompositionLayerBaseHeader*>(picture);
  const XrFrameEndInfo info{.type = XR_TYPE_FRAME_END_INFO,
                            .displayTime = frame.predictedDisplayTime,
                            .environmentBlendMode = BlendMode_,
                            .layerCount = layer ? 1u : 0u,
                            .layers = layer ? &layer : nullptr};
  Check(xrEndFrame(Handle_, &info), "xrEndFrame");
}

void Session::Leave() {
  if (!IsRunning()) return;
  Check(xrRequestExitSession(Handle_), "xrRequestExitSession");
  const auto deadline = std::chrono::steady_clock::now() + LongestFarewell;
  // The runtime may still expect frames before it lets the session stop, so empty ones are sent
  // while it runs, and their wait paces the loop. After the session has ended frames are
  // forbidden, and the sleep keeps the loop from spinning until the exit is reported.
  for (ReadEvents(); !IsOver_ && std::chrono::steady_clock::now() < deadline; ReadEvents()) {
    if (IsRunning_) {
      EndFrame(BeginFrame(), nullptr);
    } else {
      std::this_thread::sleep_for(10ms);
    }
  }
}

// The buffer is large enough for every event, and its type tells which structure it really holds.
void Session::ReadEvent(const XrEventDataBuffer& event) {
  switch (event.type) {
    case XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED:
      Enter(reinterpret_cast<const XrEventDataSessionStateChanged&>(event).state);
      break;
    case XR_TYPE_EVENT_DATA_REFERENCE_SPACE_CHANGE_PENDING: {
      const auto& change = reinterpret_cast<const XrEventDataReferenceSpaceChangePending&>(event);
      // Changes to other reference spaces are ignored.
      if (change.referenceSpaceType == XR_REFERENCE_SPACE_TYPE_LOCAL) RecenteringTime_ = change.changeTime;
      break;
    }
    // Thrown as the loss itself, so that callers have one case to handle.
    case XR_TYPE_EVENT_DATA_INSTANCE_LOSS_PENDING: throw CallError(XR_ERROR_INSTANCE_LOST, "xrPollEvent");
    default: break;
  }
}

void Session::Enter(XrSessionState state) {
  State_ = state;
  switch (state) {
    case XR_SESSION_STATE_READY: {
      const XrSessionBeginInfo info{.type = XR_TYPE_SESSION_BEGIN_INFO,
                                    .primaryViewConfigurationType = Stereo};
      Check(xrBeginSession(Handle_, &info), "xrBeginSession");
      // Set after the check, so a session that failed to begin never counts as running.
      IsRunning_ = true;
      if (Instance_.CanSetRefreshRate()) AskForTheWorldsRate();
      break;
    }
    case XR_SESSION_STATE_STOPPING:
      // Cleared before the call, so that no more frames are sent even if ending the session
      // throws.
      IsRunning_ = false;
      Check(xrEndSession(Handle_), "xrEndSession");
      break;
    case XR_SESSION_STATE_LOSS_PENDING: throw CallError(XR_ERROR_SESSION_LOST, "xrPollEvent");
    case XR_SESSION_STATE_EXITING: IsOver_ = true; break;
    default: break;
  }
}

void Session::AskForTheWorldsRate() {
  constexpr const char* List = "xrEnumerateDisplayRefreshRatesFB";
  const auto request = Instance_.Find<PFN_xrRequestDisplayRefreshRateFB>("xrRequestDisplayRefreshRateFB");
  const auto list = Instance_.Find<PFN_xrEnumerateDisplayRefreshRatesFB>(List);
  // Rates are floats and may be slightly off, hence the tolerance: for a world at 72, an offered
  // 72.2 is requested and 80 is not.
  for (const float rate : Enumerate(List, 0.0f, list, XrSession{Handle_})) {
    // A refusal does no harm: the world keeps its own rate.
    if (std::abs(rate - Time::FramesPerSecond) < 0.5f) request(Handle_, rate);
  }
}

}  // namespace engine::openxr
