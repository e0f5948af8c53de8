// The game's own program, seen and worked only through the runtime.
#include <gmock/gmock.h>

#include "game/flow/screens/options/language_screen_controller.h"
#include "game/flow/screens/outgame_main.h"
#include "game/frame/captions/caption_manager.h"
#include "game/frame/vr/vr_manager.h"
#include "openxr/game_process.h"
#include "openxr/headset_rig.h"
#include "support/boot.h"
#include "support/menus.h"
#include "support/user.h"

namespace test {
namespace {

using engine::Color;
using engine::Vector3;
using testing::HasSubstr;

constexpr size_t Japanese = 1;  // in the list of languages
constexpr float BoardReach =
    0.3f;  // directions up to this tangent from straight ahead all meet the menus' board

/// What the menus are like in a game that has no headset.
struct Menus {
  Picture Languages;
  Vector3 JapaneseButton;  ///< In the tracking space.
  Picture Title;
  std::string Language;
};

/// From the left eye, 90 degrees wide and high.
Picture Expect(std::string_view name) {
  const auto seat = game::VRManager::Instance()->CameraCenter();
  const Vector3 eye = seat->TransformPoint({-stand_in::EyeDistance / 2, 0, 0});
  return TakePicture(name, eye, eye + seat->Forward(), {.Width = 400, .Height = 400, .FieldOfView = 90});
}

Menus LookAtTheMenus() {
  TestGame game;
  Boot(game);
  const auto menus = game.Find<game::OutgameMain>("Menus");
  Await(game, "the languages",
        [menus] { return menus->CurrentScreen() == game::OutgameMain::Screen::Language; });
  game.Step();
  const Picture languages = Expect("headset_languages_expected");
  const auto buttons = game.Find("Menus/Languages")->GetComponentsInChildren<game::LanguageSlot>();
  const auto seat = game::VRManager::Instance()->CameraCenter();
  const Vector3 button = seat->InverseTransformPoint(buttons.at(Japanese)->Owner().Position());

  PassToTitle(game, Japanese);
  game.Run(2s);
  return {languages, button, Expect("headset_title_expected"),
          game::CaptionManager::Instance()->GetLanguage()};
}

/// How far two pictures of the board differ in brightness, on average. They are first averaged over squares
/// of `blur` samples a side.
float Mismatch(auto first, auto second, int blur = 1) {
  constexpr int Samples = 120;
  std::vector<float> squares(Samples * Samples);
  for (int y = 0; y < Samples; ++y) {
    for (int x = 0; x < Samples; ++x) {
      const engine::Vector2 way = BoardReach * (engine::Vector2(x, y) * (2.0f / Samples) - 1.0f);
      squares[y / blur * Samples + x / blur] +=
          Brightness(first(way.x, way.y)) - Brightness(second(way.x, way.y));
    }
  }
  float sum = 0;
  for (const float difference : squares) sum += std::abs(difference);
  return sum / (Samples * Samples);
}

bool Shows(const EyePicture& eye, const Picture& expected) {
  constexpr int Blur = 15;  // the edges of letters never agree
  return Mismatch([&](float x, float y) { return eye.Towards(x, y); },
                  [&](float x, float y) { return expected.At(0.5f + x / 2, 0.5f - y / 2); }, Blur) < 0.02f;
}

/// How much further to the right the left eye sees the board than the right eye does, as a tangent.
float Parallax(const EyePicture& left, const EyePicture& right) {
  std::map<float, float> shifts;  // by mismatch
  for (float shift = -0.06f; shift <= 0.06f; shift += 0.003f) {
    shifts[Mismatch([&](float x, float y) { return left.Towards(x + shift, y); },
                    [&](float x, float y) { return right.Towards(x, y); })] = shift;
  }
  return shifts.begin()->second;
}

class GameInHeadset : public StandInTest {
 protected:
  GameInHeadset() { Runtime.WantsPictures = false; }

  void Start() {
    Game.emplace(Runtime);
    Game->Step();
    Game->StepUntil("the focus", [this] { return Runtime.State == XR_SESSION_STATE_FOCUSED; });
  }

  /// Of the left eye. The game is spared the drawing of the frames that nobody looks at.
  EyePicture Look() {
    Runtime.WantsPictures = true;
    Game->StepUntil("a picture",
                    [this, seen = Runtime.FramesWithPictures] { return Runtime.FramesWithPictures > seen; });
    Runtime.WantsPictures = false;
    return {Runtime, Left};
  }

  void Press(Side side) {
    Runtime.Hands[side].IsPressed = true;
    Game->Step();
    Runtime.Hands[side].IsPressed = false;
  }

  /// Presses the left button, which moves a notice on but shoots nothing, until a screen shows. Loading takes
  /// as many frames as it likes, so the limit is a generous one.
  void PassTo(std::string_view name, const Picture& screen) {
    for (int tries = 0; !Shows(Look(), screen); ++tries) {
      if (tries == 400) {
        Look().Save("headset_stuck");
        throw std::runtime_error(
            engine::Format("{0} never showed. The game printed:\n{1}", name, Game->Output()));
      }
      Press(Left);
      Game->Step(18);
    }
    Game->Step(36);  // for the end of a fade
  }

  /// Fires the beam with the head so turned, and goes on until the hand feels it.
  void Shoot(XrQuaternionf head) {
    Runtime.Head.orientation = head;
    Game->Step();
    Press(Right);
    Game->StepUntil("a vibration", [this] { return Runtime.Hands[Right].Vibration.amplitude > 0; });
  }

  std::optional<GameProcess> Game;
};

TEST_F(GameInHeadset, PlaysFromTheLogoToTheTitlePausesAndExitsWithItsSaves) {
  const Menus menus = LookAtTheMenus();
  const stand_in::Hand& right_hand = Runtime.Hands[Right];
  Start();

  PassTo("the languages", menus.Languages);
  EXPECT_EQ(right_hand.VibrationsBegun, 0);
  const Vector3 button = menus.JapaneseButton;
  Shoot(Turned(-std::atan2(button.x, button.z), std::asin(button.y / engine::Length(button))));
  Game->Step(18);
  Runtime.Head = stand_in::Identity;
  PassTo("the title", menus.Title);

  const EyePicture left = Look(), right(Runtime, Right);
  left.Save("headset_title_left");
  right.Save("headset_title_right");
  EXPECT_NEAR(Parallax(left, right), stand_in::EyeDistance / button.z, 0.01f);

  // A shot at the wall vibrates. The game's time stands without the focus, so the rest of the vibration is
  // still to come long after.
  Shoot(Turned(-1));
  const int32_t vibrations = right_hand.VibrationsBegun;
  Runtime.Goal = XR_SESSION_STATE_VISIBLE;
  Game->Step(36);
  EXPECT_EQ(Look().ShareOfBlack(), 1);
  Runtime.Goal = XR_SESSION_STATE_FOCUSED;
  Runtime.Head = stand_in::Identity;
  Game->StepUntil("the vibration's end", [&] { return right_hand.Vibration.amplitude == 0; });
  EXPECT_EQ(right_hand.VibrationsBegun, vibrations + 1);
  EXPECT_EQ(Runtime.Hands[Left].VibrationsBegun, 0);
  Game->Step(36);
  EXPECT_TRUE(Shows(Look(), menus.Title));

  Runtime.Goal = XR_SESSION_STATE_EXITING;
  EXPECT_EQ(Game->AwaitExitCode(), 0) << Game->Output();
  EXPECT_THAT(Game->Output(), HasSubstr("Lirra, in the headset: Stand-in\n"));

  TestGame next_start;
  UseStore(next_start, Game->SaveFolder());
  StartFramework(next_start);
  EXPECT_EQ(game::CaptionManager::Instance()->GetLanguage(), menus.Language);
}

TEST_F(GameInHeadset, ClosingTheWindowTakesLeaveOfTheRuntime) {
  Start();
  Game->AskToQuit();
  EXPECT_EQ(Game->AwaitExitCode(), 0) << Game->Output();
  EXPECT_EQ(Runtime.State, XR_SESSION_STATE_EXITING);
}

TEST_F(GameInHeadset, ALostSessionEndsTheGameCleanlyAndAFailingRuntimeIsReported) {
  struct Case {
    XrSessionState Goal;
    XrResult Failure;
    int ExitCode;
    std::string Says;
  };
  for (const Case& end : std::initializer_list<Case>{
           {XR_SESSION_STATE_LOSS_PENDING, XR_SUCCESS, 0, "The headset has been lost."},
           {XR_SESSION_STATE_FOCUSED, XR_ERROR_SESSION_LOST, 0, "The headset has been lost."},
           {XR_SESSION_STATE_FOCUSED, XR_ERROR_RUNTIME_FAILURE, 1, "with XR_ERROR_RUNTIME_FAILURE"},
       }) {
    SCOPED_TRACE(end.Failure);
    Runtime.State = XR_SESSION_STATE_UNKNOWN;
    Runtime.Goal = XR_SESSION_STATE_FOCUSED;
    Runtime.Failure = XR_SUCCESS;
    Start();
    Runtime.Goal = end.Goal;
    Runtime.Failure = end.Failure;
    EXPECT_EQ(Game->AwaitExitCode(), end.ExitCode) << Game->Output();
    EXPECT_THAT(Game->Output(), HasSubstr(end.Says));
    EXPECT_FALSE(Runtime.HasInstance);
  }
}

TEST_F(GameInHeadset, WithNoHeadsetToBeHadItSaysWhyAndRunsOnTheDesktop) {
  // Each of these is met sooner than those before it.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[this] { Runtime.Failure = XR_ERROR_INITIALIZATION_FAILED; },
       "the OpenXR runtime answered xrCreateSession with XR_ERROR_INITIALIZATION_FAILED"},
      {[this] { Runtime.HasHeadset = false; }, "the OpenXR runtime finds no headset"},
      {[this] { Runtime.HasEgl = false; }, "the OpenXR runtime lacks XR_MNDX_egl_enable"},
      {[] { setenv("XR_RUNTIME_JSON", "/nonexistent", 1); }, "no OpenXR runtime is available"},
  };
  for (const auto& [spoil, reason] : cases) {
    spoil();
    Game.emplace(Runtime);
    Game->AwaitOutput("Lirra, on the desktop:");
    Game->AskToQuit();
    EXPECT_EQ(Game->AwaitExitCode(), 0) << Game->Output();
    EXPECT_THAT(Game->Output(), HasSubstr("Not in a headset, because " + reason + ".\n"));
    EXPECT_THAT(Game->Output(), testing::Not(HasSubstr("Error [")));  // the loader's own complaints
  }
}

}  // namespace
}  // namespace test
