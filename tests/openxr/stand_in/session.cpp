// The session's states, and the events that tell of them.
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "runtime.h"

namespace stand_in {
namespace {

constexpr float RefreshRates[] = {60, 72, 90};
// In nanoseconds, so 50 ms. Times less than that after the last frame are still answered with the
// old origin.
constexpr XrDuration RecenteringNotice = 50'000'000;

/// One step from the present state towards the test's goal; the same state where the game must act first.
XrSessionState NextState(const Session& session) {
  const XrSessionState state = TheLink().State;
  // A game's wish to exit overrides whatever goal the test has set, and nothing here takes it
  // back.
  const XrSessionState goal = session.WantsToExit ? XR_SESSION_STATE_EXITING : TheLink().Goal;
  // Relies on the order of the enum's values, in which SYNCHRONIZED, VISIBLE and FOCUSED follow
  // one another.
  const bool should_run = goal >= XR_SESSION_STATE_SYNCHRONIZED && goal <= XR_SESSION_STATE_FOCUSED;
  // A loss can strike in any state, so it is reached at once. Other goals are approached step by
  // step below.
  if (state == goal || goal == XR_SESSION_STATE_LOSS_PENDING) return goal;

  // With the goal FOCUSED, an UNKNOWN session goes to IDLE and READY, waits there until it has
  // begun and ended a frame, then goes to SYNCHRONIZED, VISIBLE and FOCUSED. With the goal
  // EXITING, a FOCUSED one goes to VISIBLE, SYNCHRONIZED and STOPPING, waits there for
  // xrEndSession, then goes to IDLE and EXITING.
  switch (state) {
    case XR_SESSION_STATE_UNKNOWN: return XR_SESSION_STATE_IDLE;
    case XR_SESSION_STATE_IDLE: return should_run ? XR_SESSION_STATE_READY : goal;
    case XR_SESSION_STATE_READY: return session.IsInStep ? XR_SESSION_STATE_SYNCHRONIZED : state;
    case XR_SESSION_STATE_SYNCHRONIZED:
      return should_run ? XR_SESSION_STATE_VISIBLE : XR_SESSION_STATE_STOPPING;
    case XR_SESSION_STATE_VISIBLE:
      return goal == XR_SESSION_STATE_FOCUSED ? goal : XR_SESSION_STATE_SYNCHRONIZED;
    case XR_SESSION_STATE_FOCUSED: return XR_SESSION_STATE_VISIBLE;
    case XR_SESSION_STATE_STOPPING: return session.IsRunning ? state : XR_SESSION_STATE_IDLE;
    default: return state;
  }
}

/// Puts the origin at the head, with its heading, a little later.
void Recenter(Session& session) {
  const XrPosef& head = TheLink().Head;
  // Keeping only y and w of the rotation, scaled back to unit length, leaves the turn about the
  // vertical axis. Pitch and roll are dropped, so the horizon stays level. For y = w = 0.6 the
  // length is about 0.849 and both become 0.707, a turn of 90 degrees.
  const float length = std::hypot(head.orientation.y, head.orientation.w);
  const XrPosef origin{{0, head.orientation.y / length, 0, head.orientation.w / length}, head.position};
  // The origin in force moves to OldOrigin, and Place picks one of the two by comparing its time
  // with RecenteringTime.
  session.OldOrigin = std::exchange(session.Origin, origin);
  session.RecenteringTime = session.LastFrameTime + RecenteringNotice;
}

// Gives out at most one event a call. A change of state goes first; a wish for recentering stays
// set in the Link until a later call finds no change to tell of.
bool TakeEvent(Session& session, XrEventDataBuffer* out) {
  // The copy overwrites the buffer's type too, so a game must set it again before its next poll,
  // or Typed refuses the buffer.
  const auto send = [out](const auto& event) { std::memcpy(out, &event, sizeof(event)); };
  const auto handle = reinterpret_cast<XrSession>(&session);
  Link& link = TheLink();
  if (const XrSessionState next = NextState(session); next != link.State) {
    // Stored before the event is sent, as the next call takes its step from here.
    link.State = next;
    send(XrEventDataSessionStateChanged{XR_TYPE_EVENT_DATA_SESSION_STATE_CHANGED, nullptr, handle, next,
                                        Now()});
    return true;
  }
  // The exchange clears the wish, so that each one yields a single event.
  if (!std::exchange(link.WantsRecentering, false)) return false;
  Recenter(session);
  send(XrEventDataReferenceSpaceChangePending{XR_TYPE_EVENT_DATA_REFERENCE_SPACE_CHANGE_PENDING, nullptr,
                                              handle, XR_REFERENCE_SPACE_TYPE_LOCAL,
                                              session.RecenteringTime});
  return true;
}

// Sends one byte to the test and blocks until one comes back, so that game and test never run at
// the same time between polls.
void LetTheTestHaveItsTurn() {
  const int turns = TheLink().Turns;
  char token = 0;
  // A negative descriptor means that there is nobody to take turns with.
  if (turns < 0) return;
  // A game whose test has died must not linger.
  if (send(turns, &token, 1, MSG_NOSIGNAL) != 1 || TEMP_FAILURE_RETRY(recv(turns, &token, 1, 0)) != 1)
    std::_Exit(1);
}

XrResult PollEvent(XrInstance handle, XrEventDataBuffer* event) {
  Typed(event, XR_TYPE_EVENT_DATA_BUFFER);
  std::list<Session>& sessions = GetInstance(handle).Sessions;
  // The test gets its turn only once no event is left. A game that polls until
  // XR_EVENT_UNAVAILABLE has therefore seen all the news before the test changes anything more.
  if (!sessions.empty() && TakeEvent(sessions.front(), event)) return XR_SUCCESS;
  LetTheTestHaveItsTurn();
  return XR_EVENT_UNAVAILABLE;
}

void CreateSession(XrInstance handle, const XrSessionCreateInfo* info, XrSession* out) {
  Instance& instance = GetInstance(handle);
  Require(Typed(info, XR_TYPE_SESSION_CREATE_INFO).systemId == TheSystem, XR_ERROR_SYSTEM_INVALID,
          "the system is unknown");
  Require(instance.Sessions.empty(), XR_ERROR_LIMIT_REACHED, "there already is a session");
  Require(instance.KnowsGraphicsRequirements, XR_ERROR_GRAPHICS_REQUIREMENTS_CALL_MISSING,
          "the graphics requirements have not been asked for");
  // Only the first structure of the chain is looked at, so the EGL binding must stand there.
  const auto& egl =
      Typed(static_cast<const XrGraphicsBindingEGLMNDX*>(info->next), XR_TYPE_GRAPHICS_BINDING_EGL_MNDX);
  EGLint api = 0, config = 0;
  // The order of the terms matters: api is compared only after eglQueryContext has succeeded and
  // filled it in.
  Require(instance.Extensions.contains(XR_MNDX_EGL_ENABLE_EXTENSION_NAME) && egl.getProcAddress &&
              eglQueryContext(egl.display, egl.context, EGL_CONTEXT_CLIENT_TYPE, &api) &&
              api == EGL_OPENGL_ES_API && eglGetConfigAttrib(egl.display, egl.config, EGL_CONFIG_ID, &config),
          XR_ERROR_GRAPHICS_DEVICE_INVALID, "the EGL binding is not sound");
  // Thrown without a reason, so it is not recorded as a breach. It comes last, so that the
  // caller's own mistakes are reported even when the Link wants a failure.
  if (XR_FAILED(TheLink().Failure)) throw Refusal{TheLink().Failure};
  *out = Add<XrSession>(instance.Sessions, {.Context = egl.context});
}

void DestroySession(XrSession handle) {
  // Uses Find and not GetSession, so that a session can still be destroyed while the Link makes
  // other calls fail.
  Require(Find(TheInstance().Sessions, handle).Context == eglGetCurrentContext(),
          XR_ERROR_GRAPHICS_DEVICE_INVALID, "the GL context has gone before its session");
  Remove(TheInstance().Sessions, handle);
}

void BeginSession(XrSession handle, const XrSessionBeginInfo* info) {
  Session& session = GetSession(handle);
  Require(Typed(info, XR_TYPE_SESSION_BEGIN_INFO).primaryViewConfigurationType ==
              XR_VIEW_CONFIGURATION_TYPE_PRIMARY_STEREO,
          XR_ERROR_VIEW_CONFIGURATION_TYPE_UNSUPPORTED, "the headset has two eyes");
  Require(!session.IsRunning, XR_ERROR_SESSION_RUNNING, "the session runs already");
  // The state moves on in TakeEvent, so a game has to poll its way to READY before it may begin.
  Require(TheLink().State == XR_SESSION_STATE_READY, XR_ERROR_SESSION_NOT_READY, "the session is not ready");
  session.IsRunning = true;
}

void EndSession(XrSession handle) {
  Session& session = GetRunning(handle);
  Require(TheLink().State == XR_SESSION_STATE_STOPPING, XR_ERROR_SESSION_NOT_STOPPING,
          "the session is not stopping");
  // The first flag lets NextState leave STOPPING. The second makes a session that begins again end
  // a new frame before it is SYNCHRONIZED.
  session.IsRunning = session.IsInStep = false;
}

// Changes no state by itself: the following polls lead the session down to EXITING.
void RequestExitSession(XrSession handle) { GetRunning(handle).WantsToExit = true; }

void EnumerateDisplayRefreshRatesFB(XrSession handle, uint32_t capacity, uint32_t* count, float* out) {
  // Called for its checks alone; the rates are the same for any session.
  GetSession(handle);
  List(std::size(RefreshRates), capacity, count, [out](size_t i) { out[i] = RefreshRates[i]; });
}

void RequestDisplayRefreshRateFB(XrSession handle, float rate) {
  GetSession(handle);
  // The comparison is exact: 72 is accepted and 71.9 is refused.
  Require(std::ranges::count(RefreshRates, rate), XR_ERROR_DISPLAY_REFRESH_RATE_UNSUPPORTED_FB,
          "the rate is not offered");
  TheLink().RefreshRate = rate;
}

}  // namespace

Session& TheSession() {
  Require(!TheInstance().Sessions.empty(), XR_ERROR_HANDLE_INVALID, "there is no session");
  return TheInstance().Sessions.front();
}

Session& GetSession(XrSession handle) {
  // The handle is checked before the Link's failure, so a bad handle is recorded as a breach even
  // then.
  Session& session = Find(TheInstance().Sessions, handle);
  if (XR_FAILED(TheLink().Failure)) throw Refusal{TheLink().Failure};
  return session;
}

Session& GetRunning(XrSession handle) {
  Session& session = GetSession(handle);
  Require(session.IsRunning, XR_ERROR_SESSION_NOT_RUNNING, "the session is not running");
  return session;
}

void AddSessionFunctions(Functions& functions) {
  OFFER(PollEvent);
  OFFER(CreateSession);
  OFFER(DestroySession);
  OFFER(BeginSession);
  OFFER(EndSession);
  OFFER(RequestExitSession);
  // The extension's name makes GetInstanceProcAddr hide these two from an instance that has not
  // enabled it.
  OFFER(EnumerateDisplayRefreshRatesFB, XR_FB_DISPLAY_REFRESH_RATE_EXTENSION_NAME);
  OFFER(RequestDisplayRefreshRateFB, XR_FB_DISPLAY_REFRESH_RATE_EXTENSION_NAME);
}

}  // namespace stand_in
