/*
 * Checks button input, vibration and controller changes against a simulated device. The fixture
 * boots the framework and notes the time; the tests then let the game run and compare the device's
 * record of vibration requests with the times expected since `Start`. The last test goes another
 * way and vibrates through the `ControllerHaptics` action of a level state machine.
 */
#include "game/frame/vr/vr_controller.h"

#include <gmock/gmock.h>

#include "support/boot.h"

namespace test {
namespace {

using namespace game;
using engine::Controller;
using testing::DoubleNear;
using testing::Pointwise;

class VRControllerTest : public testing::Test {
 protected:
  // `Start` is read last, so that the time taken by booting does not shift the request times.
  VRControllerTest() {
    StartFramework(Game);
    Input = VRController::Ready();
    Start = Time::UnscaledNow();
  }

  /// When each vibration (or each stop) was asked for, in seconds of real time.
  std::vector<double> RequestTimes(bool vibrating) {
    std::vector<double> times;
    for (const auto& request : Game.Device().Vibrations()) {
      // Starts and stops share one record; a stop is a request whose amplitude is zero.
      if ((request.Value.Amplitude > 0) == vibrating) times.push_back(request.Time - Start);
    }
    return times;
  }
  // Allows 0.05 s because requests fall on frames. `Pointwise` also compares the lengths, so one
  // request too many fails.
  static auto Near(const std::vector<double>& times) { return Pointwise(DoubleNear(0.05), times); }

  TestGame Game;
  Ref<VRController> Input;
  double Start = 0;
};

TEST_F(VRControllerTest, OnlyTheRightHandAndTheRemoteFireThePointer) {
  for (const Controller pressed : {Controller::LeftTouch, Controller::RightTouch, Controller::Remote}) {
    const bool fires = pressed != Controller::LeftTouch;
    for (const bool is_first_frame : {true, false}) {
      // A press lasts for one step. Repeating it holds the button down for a second frame, and the
      // step after the loop, which has no press, releases it.
      Game.Device().Press(pressed);
      Game.Step();
      EXPECT_TRUE(Input->GetActionButton());
      EXPECT_EQ(Input->GetActionButtonDown(), is_first_frame);
      EXPECT_EQ(Input->GetPointerButton(), fires);
      EXPECT_EQ(Input->GetPointerButtonDown(), fires && is_first_frame);
    }
    Game.Step();
    EXPECT_FALSE(Input->GetActionButton());
  }
}

TEST_F(VRControllerTest, ALongVibrationIsRenewedWithoutAGap) {
  Input->SetHaptics(4.5f, 1, 1);
  Game.Run(7s);
  // The 4.5 s are covered by requests two seconds apart, each made while the last still runs, with
  // a single stop at the end.
  EXPECT_THAT(RequestTimes(true), Near({0, 2, 4}));
  EXPECT_THAT(RequestTimes(false), Near({4.5}));
}

TEST_F(VRControllerTest, ANewVibrationOutlivesTheOldOnesStop) {
  Input->SetHaptics(0.5f, 1, 1);
  Input->SetHaptics(1.5f, 1, 1);
  Game.Run(3s);
  // The stop due at 0.5 s for the first vibration must be cancelled, or it would cut the second
  // one short.
  EXPECT_THAT(RequestTimes(false), Near({1.5}));
}

TEST_F(VRControllerTest, APauseKeepsWhatIsLeftOfAVibrationAndNoMore) {
  Input->SetHaptics(1.5f, 1, 1);
  Game.Run(0.5s);
  for (int pause = 0; pause < 2; ++pause) {
    Game.Pause();
    EXPECT_FALSE(Game.Device().IsVibrating());
    Game.Run(3s);
    Game.Resume();
    Game.Run(2s);
  }
  // The first pause comes at 0.5 s with 1 s left. Resuming at 3.5 s asks for that rest, which
  // stops at 4.5 s. The second pause, at 5.5 s, sends a stop again, but its resume starts nothing
  // since no time is left.
  EXPECT_THAT(RequestTimes(true), Near({0, 3.5}));
  EXPECT_THAT(RequestTimes(false), Near({0.5, 4.5, 5.5}));
}

TEST_F(VRControllerTest, ReportsALostControllerOrABetterOneButNotASpare) {
  using Set = std::vector<Controller>;
  const Set hands{Controller::LeftTouch, Controller::RightTouch};
  const struct {
    // A remote that joins two accepted hands is a spare; a hand that joins an accepted remote is a
    // better choice and is reported.
    Set Accepted, Connected;
    bool Changed;
  } cases[] = {
      {hands, {Controller::LeftTouch}, true},
      {hands, {Controller::LeftTouch, Controller::RightTouch, Controller::Remote}, false},
      {{Controller::Remote}, {Controller::Remote}, false},
      {{Controller::Remote}, {Controller::Remote, Controller::LeftTouch}, true},
      {{}, hands, true},
  };
  const auto connect = [this](const Set& set) {
    for (const Controller each : {Controller::LeftTouch, Controller::RightTouch, Controller::Remote}) {
      Game.Device().SetConnected(each, std::ranges::count(set, each) > 0);
    }
    Game.Step();
  };
  bool changed = false;
  Input->OnControllersStatusChanged.Add([&] { changed = true; });
  Input->SetCheckControllersStatus(true);
  for (const auto& [accepted, connected, expected] : cases) {
    connect(accepted);
    Input->SetActiveControllersInfo(VRManager::Instance()->SystemInfo().Controllers);
    // Connecting the accepted set may itself raise the event, so the flag is cleared just before
    // the change under test.
    changed = false;
    connect(connected);
    EXPECT_EQ(changed, expected) << accepted.size() << " accepted, " << connected.size() << " connected";
  }
}

TEST(ControllerHaptics, SkipsAnEmptyVibrationAndWaitsForTheHeadset) {
  TestGame game;
  game.Load(R"(
- name: Logic
  components:
    - LevelFsm:
        states:
          Empty: {do: [ControllerHaptics: {VibrationTime: 0}], next: Buzz}
          Buzz: {do: [ControllerHaptics]}
)");
  game.Step(5);
  // A vibration of zero seconds is reported and the machine moves on to `Buzz`. That state waits
  // for the manager and complains once, not in each of the frames.
  EXPECT_THAT(game.Log().Complaints(), testing::ElementsAre("Logic-Empty: 指定した振動時間は0秒以下",
                                                            "Logic-Buzz: VRManager未初期化"));
  StartFramework(game);
  game.Step(5);
  ASSERT_EQ(game.Device().Vibrations().size(), 1);
  // The state sets no parameters, so these are the defaults of the action.
  EXPECT_EQ(game.Device().Vibrations()[0].Value, (engine::Vibration{0.9f, 0.15f}));
}

}  // namespace
}  // namespace test
