// The stand-in is only a fair judge of the game if it refuses what a real runtime refuses.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/xr/desktop/window.h"
#include "engine/xr/openxr/session.h"
#include "openxr/headset_rig.h"

namespace test {
namespace {

class StandIn : public StandInTest {
 protected:
  /// The first breach that the stand-in has recorded, which is then forgotten.
  std::string TakeViolation() {
    // Must be copied before the buffer is cleared. Entry writes only into an empty buffer, so
    // without the clearing a later breach would go unrecorded and the next check would read the
    // old one.
    std::string violation = Runtime.Violation.data();
    Runtime.Violation.fill(0);
    return violation;
  }

  engine::Window Window{"Test"};  // first: the session needs its GL context to the end
  engine::openxr::Instance Instance{"Test"};
  engine::openxr::Session Session{Instance};
};

// On a 32-bit CPU every handle is one integer type, so the compiler cannot tell a session from an instance.
TEST_F(StandIn, RefusesAHandleOfAnotherKind) {
  // The raw handles let the test call OpenXR directly, past the engine's wrappers.
  const XrInstance instance = Instance;
  const XrSession session = Session;
  const XrSessionBeginInfo begin_session{XR_TYPE_SESSION_BEGIN_INFO, nullptr,
                                         XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO};
  EXPECT_EQ(xrBeginSession(reinterpret_cast<XrSession>(instance), &begin_session), XR_ERROR_HANDLE_INVALID);
  EXPECT_EQ(TakeViolation(), "xrBeginSession: the handle is unknown, or has been destroyed");
  XrEventDataBuffer event{XR_TYPE_EVENT_DATA_BUFFER};
  EXPECT_EQ(xrPollEvent(reinterpret_cast<XrInstance>(session), &event), XR_ERROR_HANDLE_INVALID);
  EXPECT_EQ(TakeViolation(), "xrPollEvent: the handle is unknown, or has been destroyed");
}

// Walks one session through its life, trying at each stage what is not allowed there. The cases
// depend on their order, since each call that succeeds sets the stage for the next.
TEST_F(StandIn, RefusesCallsOutOfOrderOrInTheWrongState) {
  const XrSession session = Session;
  const XrSessionBeginInfo begin_session{XR_TYPE_SESSION_BEGIN_INFO, nullptr,
                                         XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO};
  const XrFrameWaitInfo wait_frame{XR_TYPE_FRAME_WAIT_INFO};
  const XrFrameBeginInfo begin_frame{XR_TYPE_FRAME_BEGIN_INFO};
  XrFrameState frame{XR_TYPE_FRAME_STATE};
  // Captures by reference, so each call passes the time that the latest xrWaitFrame put into
  // `frame`. The members left out are zero, so the frame has no layers.
  const auto end_frame = [&] {
    const XrFrameEndInfo info{XR_TYPE_FRAME_END_INFO, nullptr, frame.predictedDisplayTime,
                              XR_ENVIRONMENT_BLEND_MODE_OPAQUE};
    return xrEndFrame(session, &info);
  };
  struct Case {
    std::function<XrResult()> Call;
    XrResult Result;
    std::string_view Violation;  ///< How it begins; empty for a call that is in order.
  };
  // Runs the cases in order, and takes the violation after each so that it cannot be mistaken for
  // that of the next. Only the beginning is compared: "xrEndFrame:" ties the breach to its
  // function and leaves the wording open.
  const auto check = [this](std::initializer_list<Case> cases) {
    for (const Case& each : cases) {
      const std::string expected(each.Violation);
      // Names the case in the output when one of the checks below fails.
      SCOPED_TRACE(expected);
      EXPECT_EQ(each.Call(), each.Result);
      EXPECT_EQ(TakeViolation().substr(0, expected.size()), expected);
    }
  };

  // Not yet ready.
  check({
      {[&] { return xrBeginSession(session, &begin_session); }, XR_ERROR_SESSION_NOT_READY,
       "xrBeginSession: the session is not ready"},
      {[&] { return xrWaitFrame(session, &wait_frame, &frame); }, XR_ERROR_SESSION_NOT_RUNNING,
       "xrWaitFrame: the session is not running"},
  });

  // No xrBeginSession of this test has succeeded so far, so if the session runs after this, the
  // engine's wrapper has begun it. The test's own attempt must then be refused as a second one.
  Session.ReadEvents();
  ASSERT_TRUE(Session.IsRunning());
  // A refused call must leave the frame's state alone. The second wait fails, yet the begin after
  // it still finds the frame of the first; in the same way the frame can be ended after a second
  // begin has failed.
  check({
      {[&] { return xrBeginSession(session, &begin_session); }, XR_ERROR_SESSION_RUNNING, "xrBeginSession:"},
      {[&] { return xrEndSession(session); }, XR_ERROR_SESSION_NOT_STOPPING, "xrEndSession:"},
      {[&] { return xrBeginFrame(session, &begin_frame); }, XR_ERROR_CALL_ORDER_INVALID, "xrBeginFrame:"},
      {end_frame, XR_ERROR_CALL_ORDER_INVALID, "xrEndFrame:"},
      {[&] { return xrWaitFrame(session, &wait_frame, &frame); }, XR_SUCCESS, ""},
      {[&] { return xrWaitFrame(session, &wait_frame, &frame); }, XR_ERROR_CALL_ORDER_INVALID,
       "xrWaitFrame:"},
      {[&] { return xrBeginFrame(session, &begin_frame); }, XR_SUCCESS, ""},
      {[&] { return xrBeginFrame(session, &begin_frame); }, XR_ERROR_CALL_ORDER_INVALID, "xrBeginFrame:"},
      {end_frame, XR_SUCCESS, ""},
      {end_frame, XR_ERROR_CALL_ORDER_INVALID, "xrEndFrame:"},
  });

  uint32_t count = 0;
  // With no capacity the call only tells the number of formats, which sizes the vector for the
  // second call.
  ASSERT_EQ(xrEnumerateSwapchainFormats(session, 0, &count, nullptr), XR_SUCCESS);
  std::vector<int64_t> formats(count);
  ASSERT_EQ(xrEnumerateSwapchainFormats(session, count, &count, formats.data()), XR_SUCCESS);
  // Unlike an index, at() throws if no format is offered, and so fails the test in a defined way.
  const int64_t format = formats.at(0);
  const XrSwapchainCreateInfo description{.type = XR_TYPE_SWAPCHAIN_CREATE_INFO,
                                          .usageFlags = XR_SWAPCHAIN_USAGE_COLOR_ATTACHMENT_BIT,
                                          .format = format,
                                          .sampleCount = 1,
                                          .width = stand_in::EyeWidth,
                                          .height = stand_in::EyeHeight,
                                          .faceCount = 1,
                                          .arraySize = 1,
                                          .mipCount = 1};
  XrSwapchain swapchain = XR_NULL_HANDLE;
  ASSERT_EQ(xrCreateSwapchain(session, &description, &swapchain), XR_SUCCESS);
  uint32_t index = 0;
  // Without a time limit, the wait cannot end in a timeout, which would be a different result from
  // the two expected below.
  const XrSwapchainImageWaitInfo wait_image{XR_TYPE_SWAPCHAIN_IMAGE_WAIT_INFO, nullptr, XR_INFINITE_DURATION};
  const auto acquire = [&] { return xrAcquireSwapchainImage(swapchain, nullptr, &index); };
  const auto wait = [&] { return xrWaitSwapchainImage(swapchain, &wait_image); };
  const auto release = [&] { return xrReleaseSwapchainImage(swapchain, nullptr); };
  constexpr XrResult OutOfOrder = XR_ERROR_CALL_ORDER_INVALID;
  // An image goes from free to acquired to waited for, and back. While it is free, release and
  // wait are refused; once acquired, a second acquire and an early release; once waited for, a
  // second wait. The calls that succeed in between show that no refusal has moved it on.
  check({
      {release, OutOfOrder, "xrReleaseSwapchainImage:"},
      {wait, OutOfOrder, "xrWaitSwapchainImage:"},
      {acquire, XR_SUCCESS, ""},
      {acquire, OutOfOrder, "xrAcquireSwapchainImage:"},
      {release, OutOfOrder, "xrReleaseSwapchainImage:"},
      {wait, XR_SUCCESS, ""},
      {wait, OutOfOrder, "xrWaitSwapchainImage:"},
      {release, XR_SUCCESS, ""},
  });
  // The last case has released the image, so the swapchain is destroyed with none in use.
  EXPECT_EQ(xrDestroySwapchain(swapchain), XR_SUCCESS);
}

}  // namespace
}  // namespace test
