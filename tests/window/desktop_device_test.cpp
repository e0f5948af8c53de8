/*
 * Tests the desktop device by pushing SDL events into the queue and polling the device as a frame
 * would. The fixture keeps one DeviceState across polls, so a test can poll once and then look at
 * several parts of the same result.
 */
#include "engine/xr/desktop/desktop_device.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "support/test_game.h"

namespace test {
namespace {

using namespace engine;

class DesktopDevice : public testing::Test {
 protected:
  // One frame is drawn and polled first, so that events already queued from opening the window are
  // taken before a test sends its own.
  DesktopDevice() {
    Window->Draw();
    Poll();
  }

  const DeviceState& Poll(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // Pulses are cleared before each poll, so after several frames they hold only those of the
      // last. Held keys and the pose carry over.
      State.Pulses = {};
      Window->Poll(State);
    }
    return State;
  }
  static void Send(SDL_Event event) { SDL_PushEvent(&event); }
  static void Tap(SDL_Keycode key) {
    // Both events are queued before the next poll, so the press and the release fall within one
    // frame.
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) Send({.key = {.type = type, .keysym = {.sym = key}}});
  }
  static void MoveMouse(int x, int y) { Send({.motion = {.type = SDL_MOUSEMOTION, .xrel = x, .yrel = y}}); }
  bool IsPressed() { return Poll().Pulses.PrimaryButtons.Has(Controller::RightTouch); }
  Vector3 Sight() { return Poll().Head.Rotation * Axis::Forward; }

  std::shared_ptr<Device> Window = OpenDesktopDevice("Test");
  TestGame Game;
  DeviceState State;
};

TEST_F(DesktopDevice, ATapShorterThanAFrameIsNotLost) {
  Tap(SDLK_SPACE);
  Tap(SDLK_c);
  EXPECT_TRUE(IsPressed());
  EXPECT_TRUE(State.Pulses.Keys.Has(Key::C));
  EXPECT_FALSE(State.HeldKeys.Has(Key::C));

  // A key-down marked as a repeat is no new press.
  Send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_SPACE}}});
  EXPECT_FALSE(IsPressed());
}

TEST_F(DesktopDevice, AFreedMouseNeitherTurnsNorPresses) {
  Tap(SDLK_ESCAPE);
  MoveMouse(300, 0);
  EXPECT_TRUE(Same(Sight(), Axis::Forward));
  // The first click after Escape only takes the mouse back; the second counts as a press.
  Send({.type = SDL_MOUSEBUTTONDOWN});
  EXPECT_FALSE(IsPressed());

  Send({.type = SDL_MOUSEBUTTONDOWN});
  EXPECT_TRUE(IsPressed());
  // The huge downward motion tests the limit of the pitch: the sight ends up pointing down, yet
  // still forward and to the right.
  MoveMouse(300, 100000);
  EXPECT_THAT(Sight(),
              testing::Truly([](Vector3 sight) { return sight.x > 0 && sight.y < 0 && sight.z > 0; }));
}

TEST_F(DesktopDevice, ARecentreEndsALean) {
  Tap(SDLK_l);
  EXPECT_GT(Poll(72).Head.Position.z, 0.6f);
  Tap(SDLK_r);
  EXPECT_TRUE(Poll().Pulses.Recentered);
  EXPECT_TRUE(IsZero(State.Head.Position));
  // The pulse was cleared before this poll, so false shows that the device reports a recentre
  // once.
  EXPECT_FALSE(Poll().Pulses.Recentered);
}

TEST_F(DesktopDevice, ReportsTheWindowsFocusAndItsClosing) {
  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  EXPECT_FALSE(Poll().Focused);
  Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
  Send({.type = SDL_QUIT});
  EXPECT_TRUE(Poll().Focused);
  EXPECT_TRUE(State.QuitRequested);
}

}  // namespace
}  // namespace test
