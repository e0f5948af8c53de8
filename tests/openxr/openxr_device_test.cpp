#include "engine/xr/openxr/openxr_device.h"

#include <SDL.h>

#include "openxr/headset_rig.h"
#include "openxr/screen.h"
#include "support/matchers.h"
#include "support/test_game.h"

namespace test {
namespace {

using namespace engine;

constexpr Color Grey{0.5f, 0.5f, 0.5f}, Red{1, 0, 0};

/// On grey, a red patch 2 cm wide, half a metre ahead and 10 cm up.
constexpr std::string_view Patch = R"(
- {name: Camera, components: [Camera: {background: "#808080"}]}
- {position: [0, 0.1, 0.5], components: [Image: {size: [0.02, 0.02], color: "#ff0000"}]}
)";

class OpenXrDevice : public StandInTest {
 protected:
  /// Goes on until the session has the focus.
  void Open() {
    // The old device has to go first, since it still uses the session whose state is reset below.
    // This lets a test open the headset several times.
    Headset.reset();
    State = {};
    Runtime.State = XR_SESSION_STATE_UNKNOWN;
    Headset = OpenHeadsetDevice("Test");
    Frame(2);
  }

  const DeviceState& Poll() {
    // Pulses last for one step, so those of the step before are cleared.
    State.Pulses = {};
    Headset->Poll(State);
    return State;
  }
  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      Poll();
      Headset->Draw();
    }
  }
  // Polls anew at each call, so two calls in a row tell a fresh press from a button that is held.
  bool IsPressed(Controller controller) { return Poll().Pulses.PrimaryButtons.Has(controller); }

  std::shared_ptr<Device> Headset;
  TestGame Game;
  DeviceState State;
};

TEST_F(OpenXrDevice, EachEyeHasItsOwnPlaceAndOpeningAndIsEncodedOnce) {
  Game.Load(Patch).Step();
  for (const bool has_srgb_format : {true, false}) {
    for (const float scale : {1.0f, 0.7f}) {
      SCOPED_TRACE(Format("sRGB format {0}, render scale {1}", has_srgb_format, scale));
      Runtime.HasExtras = has_srgb_format;
      Global<Graphics>().SetRenderScale(scale);
      Open();

      const EyePicture left(Runtime, Left), right(Runtime, Right);
      // The left eye is 3.2 cm left of the middle and the patch half a metre ahead, which gives
      // 0.032 / 0.5 = 0.064 to the right and 0.1 / 0.5 = 0.2 up.
      EXPECT_TRUE(LooksLike(left.Towards(0.064f, 0.2f), Red));
      EXPECT_TRUE(LooksLike(right.Towards(-0.064f, 0.2f), Red));
      // The mirrored direction must miss the patch, or the eyes might share one place. The grey
      // also shows the encoding: applied twice, it would lift 0.5 to about 0.74.
      EXPECT_TRUE(LooksLike(left.Towards(-0.064f, 0.2f), Grey));
      EXPECT_TRUE(LooksLike(right.Towards(Infinity, -Infinity), Grey));
    }
  }
}

TEST_F(OpenXrDevice, TheEyesFollowAHeadThatHasMovedSinceTheWorldsLastStep) {
  Game.Load(Patch).Step();
  Open();
  Runtime.Head = {Turned(0.5f), {0.3f, 0, 0}};
  const Pose head = Poll().Head;
  Game.Find("Camera")->SetPositionAndRotation(head.Position, head.Rotation);

  // The head moves after the poll, and only Draw can notice. The left eye is now at x = 0.132 -
  // 0.032 = 0.1 and level with the patch, which therefore lies at -0.1 / 0.5 = -0.2.
  Runtime.Head = {Turned(0), {0.132f, 0.1f, 0}};
  Headset->Draw();
  EXPECT_TRUE(LooksLike(EyePicture(Runtime, Left).Towards(-0.2f, 0), Red));
}

TEST_F(OpenXrDevice, TheWindowRepeatsTheLeftEyeWhenAsked) {
  Game.Load(Patch).Step();
  // The left eye comes to x = -0.05, so the patch appears 0.05 / 0.5 = 0.1 to the right and 0.06 /
  // 0.5 = 0.12 down.
  Game.Find("Camera")->SetPosition({-0.018f, 0.16f, 0});  // puts the patch half way up the left picture
  Open();
  // Until it is asked for, the window stays black.
  EXPECT_TRUE(WindowComesToShow(0.65f, 0.5f, Color::Black));
  Headset->ShowOnFlatDisplay(true);
  Frame();
  EXPECT_TRUE(WindowComesToShow(0.65f, 0.5f, Red));
  EXPECT_TRUE(WindowComesToShow(0.01f, 0.01f, Grey));
}

TEST_F(OpenXrDevice, PosesAreTurnedLeftHandedAndAHandOutOfSightStaysPut) {
  Open();
  // OpenXR looks along negative z and the engine along positive z. So z changes its sign, and
  // turns to the left and upwards become negative angles.
  Runtime.Head = {Turned(30 * DegToRad, 10 * DegToRad), {0.1f, 0.2f, -0.3f}};
  Runtime.Hands[Left].Pose = {{0, 0, std::sin(Pi / 4), std::cos(Pi / 4)},
                              {-0.2f, -0.4f, -0.3f}};  // rolled left
  Runtime.Hands[Right].Pose.position = {0.2f, -0.4f, -0.3f};
  Poll();
  EXPECT_THAT(State.Head.Position, IsNear({0.1f, 0.2f, 0.3f}));
  EXPECT_THAT(State.Head.Rotation, IsTurnedAs(Euler(-10, -30, 0)));

  // The right hand moves in the same step, which shows that the poll did take new poses while the
  // left one kept its last.
  Runtime.Hands[Left].IsTracked = false;
  Runtime.Hands[Right].Pose.position.y = 0;
  Poll();
  EXPECT_THAT(State.LeftHand.Position, IsNear({-0.2f, -0.4f, 0.3f}));
  EXPECT_THAT(State.LeftHand.Rotation * Axis::Up, IsNear(Axis::Left));
  EXPECT_THAT(State.RightHand.Position, IsNear({0.2f, 0, 0.3f}));
  EXPECT_TRUE(State.Connected.Has(Controller::LeftTouch));

  // Unlike a hand out of sight, a controller that is switched off counts as disconnected.
  Runtime.Hands[Left].IsConnected = false;
  EXPECT_FALSE(Poll().Connected.Has(Controller::LeftTouch));
  EXPECT_TRUE(State.Connected.Has(Controller::RightTouch));
}

TEST_F(OpenXrDevice, EveryKindOfControllerPressesOnceAndVibrates) {
  Open();
  for (const std::string kind : {"khr/simple_controller", "oculus/touch_controller", "valve/index_controller",
                                 "htc/vive_controller"}) {
    // Cleared first, since a shorter name would otherwise keep the tail of a longer one. One byte
    // is left for the closing zero.
    Runtime.Profile = {};
    ("/interaction_profiles/" + kind).copy(Runtime.Profile.data(), Runtime.Profile.size() - 1);
    for (const auto [side, controller] :
         {std::pair{Left, Controller::LeftTouch}, {Right, Controller::RightTouch}}) {
      SCOPED_TRACE(Format("{0}, {1}", kind, controller));
      stand_in::Hand& hand = Runtime.Hands[side];
      hand.IsPressed = true;
      EXPECT_TRUE(IsPressed(controller));
      // The button is still down, but a press is reported once.
      EXPECT_FALSE(IsPressed(controller));
      hand.IsPressed = false;
      EXPECT_FALSE(IsPressed(controller));

      Headset->Vibrate(controller, {.Frequency = 0.5f, .Amplitude = 0.15f});
      // The amplitude passes unchanged, while a frequency of 0.5 becomes 160 hertz. The duration
      // is two seconds in nanoseconds.
      EXPECT_EQ(hand.Vibration.amplitude, 0.15f);
      EXPECT_EQ(hand.Vibration.frequency, 160);
      EXPECT_EQ(hand.Vibration.duration, 2'000'000'000);
      Headset->Vibrate(controller, {});
      EXPECT_EQ(hand.Vibration.amplitude, 0);
    }
  }
}

TEST_F(OpenXrDevice, LosingTheFocusDisconnectsNothingAndAStoppedSessionComesBack) {
  Open();
  // Visible without the focus: the user is still there and the controllers stay connected.
  Runtime.Goal = XR_SESSION_STATE_VISIBLE;
  Frame();
  EXPECT_FALSE(State.Focused);
  EXPECT_TRUE(State.UserPresent);
  EXPECT_TRUE(State.Connected.Has(Controller::RightTouch));

  // Synchronized but not visible: the frame loop has to go on, yet without pictures.
  Runtime.Goal = XR_SESSION_STATE_SYNCHRONIZED;
  const int32_t frames = Runtime.Frames, pictures = Runtime.FramesWithPictures;
  Frame();
  EXPECT_FALSE(State.UserPresent);
  EXPECT_EQ(Runtime.Frames, frames + 1);
  EXPECT_EQ(Runtime.FramesWithPictures, pictures);

  Runtime.Goal = XR_SESSION_STATE_IDLE;
  Frame(2);
  EXPECT_EQ(Runtime.State, XR_SESSION_STATE_IDLE);
  // With the session stopped the runtime no longer times the frames, so the game must find its
  // pace elsewhere. Nor is this a request to quit.
  EXPECT_FALSE(Headset->SetsThePace());
  EXPECT_FALSE(State.QuitRequested);

  Runtime.Goal = XR_SESSION_STATE_FOCUSED;
  Runtime.Hands[Right].IsPressed = true;  // the press that closed the system's menu
  Frame();
  EXPECT_FALSE(IsPressed(Controller::RightTouch));
  EXPECT_TRUE(State.Focused && State.UserPresent && Headset->SetsThePace());
}

TEST_F(OpenXrDevice, ARecentreIsReportedInTheStepInWhichThePosesChange) {
  Open();
  SDL_Event key{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_r}}};
  const std::function<void()> by_key = [&key] { SDL_PushEvent(&key); };
  const std::function<void()> by_runtime = [this] { Runtime.WantsRecentering = true; };
  // The key comes twice, so the second time starts from a space that has already been recentred.
  for (const auto& recenter : {by_key, by_key, by_runtime}) {
    // Each round moves the head half a metre further, so it is about 0.5 from the last centre
    // until the new one takes hold.
    Runtime.Head.position.x += 0.5f;
    Runtime.Head.orientation = Turned(Runtime.Head.position.x, 20 * DegToRad);
    Frame();
    recenter();
    for (int i = 0; !Poll().Pulses.Recentered; ++i) {
      // A poll without the pulse must still give poses in the old space, and the pulse must come
      // within ten polls.
      ASSERT_GT(Length(State.Head.Position), 0.4f);
      ASSERT_LT(i, 10);
    }
    EXPECT_THAT(State.Head.Position, IsNear({0, 0, 0}));
    // Recentring takes out the place and the turn to the side, but the upward tilt of 20 degrees
    // stays.
    EXPECT_THAT(State.Head.Rotation, IsTurnedAs(Euler(-20, 0, 0)));
    EXPECT_FALSE(Poll().Pulses.Recentered);
  }
}

TEST_F(OpenXrDevice, TheRateAndFoveationAreAskedForOnlyWhereOffered) {
  for (const bool offered : {false, true}) {
    Runtime.HasExtras = offered;
    Open();
    Headset->SetFoveation(FoveationLevel::HighTop);
    Frame();
    EXPECT_EQ(Runtime.RefreshRate, offered ? 72 : 90);
    EXPECT_EQ(Runtime.Foveation, offered ? XR_FOVEATION_LEVEL_HIGH_FB : XR_FOVEATION_LEVEL_NONE_FB);
  }
}

}  // namespace
}  // namespace test
