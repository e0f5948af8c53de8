/*
 * Steps a simulated game through the calibration overlay and checks when it opens, which caption
 * it shows and what closes it. The fixture boots the framework, `Wearer` presses and recentres as
 * the player would, and `Finishes` counts calls of the callback given to `DisplayCalibration`.
 * Game time passes only in `Run` and `Step`, so the durations chosen sit just before or after the
 * moment at which the overlay should react. The last test needs no game: it puts a table of
 * connected controllers through `ChooseControllers`.
 */
#include "game/frame/vr/calibration.h"

#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "game/frame/captions/caption_manager.h"
#include "game/frame/framework.h"
#include "game/frame/view/screen_fade.h"
#include "game/frame/vr/controller_choice.h"
#include "support/allocations.h"
#include "support/boot.h"
#include "support/pictures.h"
#include "support/user.h"

namespace test {
namespace {

using namespace game;
using engine::Controller;
using State = Calibration::State;

class CalibrationTest : public testing::Test {
 protected:
  void Start() {
    StartFramework(Game);
    Game.Step();
  }
  void Open() {
    Calibration::Find()->DisplayCalibration([this] { ++Finishes; });
  }
  // The text must be enabled as well as equal, so a hidden overlay that still holds the right
  // words does not count. The caption is looked up in the current language.
  bool Shows(std::string_view caption_id) {
    const auto text = Game.Find<engine::Text>("Framework/Calibration/Message/Ahead");
    return text->IsActiveAndEnabled() &&
           text->GetText() == CaptionManager::Instance()->GetCaption(caption_id);
  }
  static bool IsPaused() { return Framework::Instance()->IsPause(); }

  TestGame Game;
  // Built from `Game`, so it must stay declared after it: members are initialised in order of
  // declaration.
  User Wearer{Game};
  int Finishes = 0;
};

TEST_F(CalibrationTest, IgnoresAnEarlyPressAndRefusesToReopenWhileItFades) {
  Start();
  Wearer.Recenter();
  Open();
  EXPECT_EQ(Calibration::Find()->CurrentState(), State::HMDCalibration);
  // A press after 0.9 s is ignored, as the pause is still on two seconds later. The tests below
  // wait 1.1 s before a press that has to count.
  Game.Run(0.9s);
  Wearer.Press();
  Game.Run(2s);
  EXPECT_TRUE(IsPaused());
  EXPECT_TRUE(Shows("Calibration.Message.OculusQuest"));
  // An overlay that merely waits must not allocate memory in its frames.
  EXPECT_EQ(CountAllocations([this] { Game.Step(5); }), 0);

  Game.Device().Press(Controller::LeftTouch);
  // The press ends the pause in this frame, and the callback follows one frame later. Code that
  // runs on the callback therefore finds the game already unpaused.
  Game.Step();
  EXPECT_FALSE(IsPaused());
  EXPECT_EQ(Finishes, 0);
  Game.Step();
  EXPECT_EQ(Finishes, 1);

  // The overlay is still fading out here, so this call is refused with a log line. Its callback is
  // dropped too: `Finishes` is still 1 once the fade is over.
  Open();
  EXPECT_TRUE(Game.Log().Has("Cancel DisplayCalibration"));
  Game.Run(0.35s);
  EXPECT_FALSE(Calibration::IsUnderWay());
  EXPECT_FALSE(Game.Find("Framework/Calibration")->IsActive());
  EXPECT_EQ(Finishes, 1);
}

TEST_F(CalibrationTest, ARecentreClosesItHalfASecondLater) {
  Start();
  Open();
  Game.Run(1.1s);
  Wearer.Recenter();
  // The two runs bracket the delay: 0.4 s after the recentre the message is still up, and at 0.6 s
  // the overlay has closed without a press.
  Game.Run(0.4s);
  EXPECT_TRUE(Shows("Calibration.Message.OculusQuest"));
  Game.Run(0.2s);
  EXPECT_FALSE(IsPaused());
  EXPECT_EQ(Finishes, 1);
}

TEST_F(CalibrationTest, ALostControllerOpensItAgainUntilThatIsBack) {
  Start();
  Open();
  Game.Run(1.1s);
  Wearer.Press();
  // While it is still fading out: the reopening then comes in the frame in which the old overlay is put away.
  Game.Device().SetConnected(Controller::RightTouch, false);
  Game.Run(2s);
  // With the right controller missing, a press on the left one must not dismiss the overlay.
  Wearer.Press(Controller::LeftTouch);
  EXPECT_TRUE(IsPaused());
  EXPECT_TRUE(Shows("Calibration.Message.TwoOculusTouch"));

  Game.Device().SetConnected(Controller::RightTouch, true);
  Game.Run(1.1s);
  Wearer.Press();
  Game.Run(0.5s);
  EXPECT_FALSE(IsPaused());
  EXPECT_FALSE(Game.Find("Framework/Calibration")->IsActive());
  // The overlay was dismissed twice, but the callback from the single `Open` ran once.
  EXPECT_EQ(Finishes, 1);
}

TEST_F(CalibrationTest, WaitsForTheHeadset) {
  // `Start` is not used, because it would step the game. Here the overlay opens before the headset
  // is ready and has to change its message by itself later.
  Game.Load("- template: System/Framework");
  Open();
  EXPECT_TRUE(Shows("Calibration.Message.VRInitializing"));
  Game.Run(1.2s);
  EXPECT_TRUE(Shows("Calibration.Message.OculusQuest"));
}

TEST_F(CalibrationTest, IsReadableInJapaneseOverFullBlack) {
  Start();
  CaptionManager::Instance()->SetLanguage("ja");
  const Quaternion heading = engine::Euler(0, 150, 0);
  // Away from the origin and turned, so that an overlay placed in fixed world coordinates would be
  // out of view.
  VRManager::Instance()->CameraCenter()->SetPositionAndRotation({5, 1, 2}, heading);
  // A white wall fills the view behind the overlay, so that only the fade can make it black.
  const Vector3 wall = Vector3(5, 1, 2) + heading * Vector3(0, 0, 6);
  Game.Load(engine::Format(
      "[{{position: [{0}, {1}, {2}], rotation: [0, 150, 0], scale: 40, components: [MeshRenderer: {{mesh: "
      "Quad, material: Materials/Unlit}}]}}]",
      wall.x, wall.y, wall.z));
  Game.Step();
  // Proves that the corner is bright without the fade. Otherwise the darkness measured there at
  // the end would prove nothing.
  EXPECT_GT(Brightness(TakePicture("calibration_unfaded").At(0.1f, 0.1f)), 0.9f);

  ScreenFade::PlayMain(Color::Black, 0);
  Open();
  Game.Step(2);
  const Picture picture = TakePicture("calibration");
  EXPECT_GT(picture.ShareOf([](Color color) { return color.B > 0.7f; }), 0.001f)
      << "only the letters are so pale";
  EXPECT_LT(Brightness(picture.At(0.1f, 0.1f)), 0.05f);
}

// A set of controllers is accepted whole or not at all. For Oculus a remote alone will do, but a
// remote with only a left hand leaves nothing accepted and yields the message that asks for two
// controllers.
TEST(ChooseControllers, AcceptsWhatEachTrackingSystemCanPlayWith) {
  using System = VRManager::TrackingSystem;
  using Category = VRManager::VRControllerCategory;
  const VRManager::VRControllerInfo left{Category::GenericLeft, 0, "", false};
  const VRManager::VRControllerInfo right{Category::GenericRight, 1, "", true};
  const struct {
    System Tracking;
    std::vector<VRManager::VRControllerInfo> Connected;
    // Compared in order: the first case connects right before left and still expects left first.
    std::vector<Category> Accepted;
    bool NeedsCalibration;
    std::string_view Error;
  } cases[] = {
      {System::Unknown, {right, left}, {Category::GenericLeft, Category::GenericRight}, false, ""},
      {System::Unknown, {right}, {}, false, "Calibration.Message.Unknown"},
      {System::Oculus, {{Category::OculusRemote}}, {Category::OculusRemote}, false, ""},
      {System::Oculus, {{Category::OculusRemote}, left}, {}, false, "Calibration.Message.TwoOculusTouch"},
      {System::Lighthouse, {{Category::VIVE}, {Category::VIVE}}, {Category::VIVE, Category::VIVE}, true, ""},
      {System::Lighthouse, {{Category::VIVE}}, {}, false, "Calibration.Message.TwoVive"},
      {System::Holographic, {}, {}, false, "Calibration.Message.TwoWinMRMotion"},
      {System::PSVR, {{Category::DualShock4}}, {Category::DualShock4}, false, ""},
      {System::PSVR,
       {{Category::DualShock4}, {Category::PSMove}},
       {},
       false,
       "Calibration.Message.TwoPSMove"},
  };
  for (const auto& each : cases) {
    const ControllerChoice choice = ChooseControllers({{each.Tracking}, each.Connected});
    std::vector<Category> accepted;
    for (const auto& info : choice.Accepted) accepted.push_back(info.Category);
    EXPECT_EQ(accepted, each.Accepted);
    EXPECT_EQ(choice.NeedsCalibration, each.NeedsCalibration);
    EXPECT_EQ(choice.ErrorMessageId, each.Error);
  }
}

}  // namespace
}  // namespace test
