#pragma once

#include <optional>

#include "engine/xr/openxr/instance.h"

namespace engine::openxr {

/// The game's turn with the headset. It follows the states that the runtime leads it through, and brackets
/// the frames.
class Session {
 public:
  /// For the GL context that is current.
  explicit Session(const Instance& instance);

  operator XrSession() const { return Handle_; }

  /// Takes the runtime's events, and begins or ends the session when they say so. A loss that is only
  /// announced is thrown like one that has happened.
  void ReadEvents();
  /// While it runs the runtime expects frames, even unseen ones; otherwise it forbids them.
  bool IsRunning() const { return IsRunning_ && !IsOver_; }
  bool IsVisible() const { return State_ == XR_SESSION_STATE_VISIBLE || IsFocused(); }
  bool IsFocused() const { return State_ == XR_SESSION_STATE_FOCUSED; }
  /// It has been told to exit.
  bool IsOver() const { return IsOver_; }
  /// True once for each recentring that the runtime has announced, when `time` has reached it.
  bool TakeRecentering(XrTime time);

  /// Waits until the display wants the next frame.
  XrFrameState BeginFrame();
  /// With no picture the frame is empty.
  void EndFrame(const XrFrameState& frame, const XrCompositionLayerProjection* picture);

  /// Asks to exit, and goes through the runtime's steps for that as long as they come promptly.
  void Leave();

 private:
  void ReadEvent(const XrEventDataBuffer& event);
  void Enter(XrSessionState state);
  void AskForTheWorldsRate();

  const Instance& Instance_;
  Owned<XrSession, xrDestroySession> Handle_;
  XrEnvironmentBlendMode BlendMode_;
  XrSessionState State_ = XR_SESSION_STATE_UNKNOWN;
  std::optional<XrTime> RecenteringTime_;
  bool IsRunning_ = false;
  bool IsOver_ = false;
};

}  // namespace engine::openxr
