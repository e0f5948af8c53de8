// Looking through an area's monitoring cameras.
#include <gmock/gmock.h>

#include "game/flow/monitor/events/game_over_monitor_mode.h"
#include "monitor_rig.h"
#include "support/hearing.h"
#include "support/menus.h"
#include "support/user.h"
#include "support/walkthrough/hall.h"

namespace {

using namespace test;
using namespace game;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The names of the event's cameras that are on.
std::string LiveCameras(const TestGame& game) {
  // The names are joined without a separator, so two cameras on at once would read "NearFar" and
  // match neither single name. Comparing with one name therefore also checks that the other camera
  // is off.
  std::string names;
  for (const auto& camera : game.Find("Cameras")->GetComponentsInChildren<engine::Camera>())
    names += camera->Name();
  return names;
}

/// Runs actions in a machine that knows the event as $Cameras.
void Direct(MonitorRig& game, std::string_view action) {
  // Set before the load, so that the value is there by the time the new machine's actions run.
  engine::GlobalFsmVariables().Set("Cameras", game.Find("Cameras"));
  // Doubled braces come out of Format as single ones; only {0} is replaced. The action text lands
  // inside the do list, so several actions separated by commas run in the same state.
  game.Load(engine::Format(
      "- components: [LevelFsm: {{variables: {{global object Cameras: }}, states: {{A: {{do: [{0}]}}}}}}]",
      action));
  game.Step();
}

// The index is passed on unchecked, which lets a test send one that no camera has. In the rig 0 is
// Near and 1 is Far.
void Show(MonitorRig& game, int32_t index, bool show_model) {
  Direct(game, engine::Format("MonitorRoomEventChangeCamera: {{MonitorRoomEventObject: $Cameras, "
                              "MonitorCameraIndex: {0}, ShowPlayerModel: {1}}}",
                              index, show_model ? "true" : "false"));
}

TEST(MonitorRoomEvent, ShowsOneCameraAtATimeOrStatic) {
  MonitorRig game;
  StartIn(game, "Start");
  game.Run(1.5s);
  EXPECT_EQ(LiveCameras(game), "");
  EXPECT_EQ(game.Find<engine::Camera>("Cameras/Far")->Depth(), -1);

  Show(game, 0, true);
  const Picture near = TakePicture("monitor_event_near");
  EXPECT_EQ(LiveCameras(game), "Near");
  EXPECT_THAT(PlayingSounds(), Contains(HasSubstr("EnvSoundMonitorRoom")));

  Show(game, 1, false);
  const Picture far = TakePicture("monitor_event_far");
  EXPECT_EQ(LiveCameras(game), "Far");
  // The mask is read as a signed number, where -1 has every bit set. -176 is the complement of 175
  // (128 + 32 + 15), so six bits are cleared here.
  EXPECT_EQ(game.Mask(), -176);
  EXPECT_GT(game.Difference(near, far, "Right"), 0.05f);

  // -1 and 2 lie just outside the valid indices 0 and 1. Each round first turns Far on again;
  // otherwise the second round would start with no camera on and its empty result would prove
  // nothing.
  for (const int32_t no_camera : {-1, 2}) {
    Show(game, 1, true);
    Show(game, no_camera, true);
    EXPECT_EQ(LiveCameras(game), "");
    EXPECT_GT(game.Difference(far, TakePicture("monitor_event_static"), "Left"), 0.1f);
  }

  Show(game, 0, true);
  // Near is on again, so the first action has something to end. The second ends an event that is
  // already over and must change nothing.
  Direct(game, "MonitorRoomEventEndEvent: $Cameras, MonitorRoomEventEndEvent: $Cameras");
  game.Run(1.2s);
  EXPECT_FALSE(game.IsEntered());
  EXPECT_EQ(LiveCameras(game), "");
  EXPECT_TRUE(game.Screen("Left").GetPropertyBlock().IsEmpty());
  // Ending the event does not widen the mask again. An area change does, as the -1 in the next
  // test shows.
  EXPECT_EQ(game.Mask(), -176);
  EXPECT_THAT(PlayingSounds(), Not(Contains(HasSubstr("EnvSoundMonitorRoom"))));
}

TEST(MonitorRoomEvent, OneThatIsNeverEndedLeavesTheNextAreaAlone) {
  MonitorRig game;
  StartIn(game, "Start");
  Show(game, 0, true);
  // Exit 0 of Start leads to Loop, which uses the same scene, so whatever the unended event left
  // behind would show up in the checks below.
  game.Change("{ExitNo: 0}");
  game.Run(1.5s);
  EXPECT_FALSE(game.IsEntered());
  EXPECT_EQ(game.Mask(), -1);
  EXPECT_FALSE(engine::Environment::Active().Fog);
  EXPECT_TRUE(game.Screen("Left").GetPropertyBlock().IsEmpty());
  EXPECT_THAT(PlayingSounds(), Not(Contains(HasSubstr("EnvSoundMonitorRoom"))));
}

struct GameOverMonitorModeTest : testing::Test {
  void SetUp() override {
    StartIn(Game, "Start");
    Game.Run(1.5s);
  }

  void Offer(bool has_lost) {
    // The loss is counted before the mode is switched off and on, so the count is already up when
    // the mode is enabled again.
    if (has_lost) Game.Slot().IncGameOverCount("Start");
    Game.Find("MonitorMode/Mode")->SetActive(false);
    Game.Find("MonitorMode/Mode")->SetActive(true);
  }

  // Plays a one-clip timeline that picks a camera, the way a cutscene would. The clip knows the
  // mode only as $MODE, so the reference has to be set on the director before Play.
  void ChooseByClip(int32_t index) {
    // A new name for each call keeps Find from returning the director of an earlier choice.
    const std::string name = engine::Format("Clip{0}", ++Clips);
    Game.Load(engine::Format(
        "- {{name: {0}, components: [PlayableDirector: {{timeline: [GameOverMonitorModeChangeCamera: "
        "{{_GameOverMonitorMode: $MODE, _MonitorCameraIndex: {1}}}]}}]}}",
        name, index));
    const auto director = Game.Find<engine::PlayableDirector>(name);
    director->SetReferenceValue("MODE", Game.Find("MonitorMode/Mode"));
    director->Play();
    Game.Step();
  }

  MonitorRig Game;
  int Clips = 0;
};

TEST_F(GameOverMonitorModeTest, OnePressWatchesAndASecondSkipsButOnlyAfterALossHere) {
  // A loss in another area must not unlock the mode in Start.
  Game.Slot().IncGameOverCount("Loop");
  Offer(false);
  User(Game).Press();
  Game.Run(1s);
  EXPECT_FALSE(Game.IsEntered());
  EXPECT_TRUE(Game.Log().Has("モニターモードは起動出来ません"));

  Offer(true);
  // Both choices come before the view is open, so they are only reserved, and the later one wins:
  // 0 and then 1 gives Far.
  ChooseByClip(0);
  ChooseByClip(1);
  User(Game).Press();
  Game.Run(1.5s);
  TakePicture("monitor_game_over_mode");
  EXPECT_EQ(LiveCameras(Game), "Far");
  EXPECT_EQ(Game.Fade(), Color::Clear);
  EXPECT_FALSE(Game.Manager().IsLoading());
  EXPECT_THAT(PlayingSounds(), Not(Contains(HasSubstr("AmbienceHall"))));

  // With the view open a choice takes effect in the next step. The count of reservations below
  // stays at 2, from the two earlier choices.
  ChooseByClip(0);
  EXPECT_EQ(LiveCameras(Game), "Near");
  EXPECT_EQ(Game.Log().Count("番で予約しました"), 2);

  User(Game).Press();
  User(Game).Press();
  AwaitArea(Game, "GameOver");
  Await(Game, "the retry book", [&] { return Game.Find("Retry/Choices")->IsActive(); });
  // Offer counted one loss and the way to GameOver one more. The surplus second press must not add
  // a third.
  EXPECT_EQ(Game.Slot().GetGameOverCount("Start"), 2);
  EXPECT_FALSE(Game.IsEntered());
  EXPECT_EQ(Game.Eyes(), Game.Find("Room/Eyes")->Position());
}

// The first press asks for the view and the second comes before any time has passed. The screen
// must then stay black until the area changes.
TEST_F(GameOverMonitorModeTest, ASkipDuringTheFadeNeverOpensTheView) {
  Offer(true);
  User(Game).Press();
  User(Game).Press();
  EXPECT_FALSE(Game.RunUntil([&] { return Game.IsEntered(); }, 1.2s));
  EXPECT_EQ(Game.Fade(), Color::Black);
  AwaitArea(Game, "GameOver");
}

TEST(GameOverMonitorMode, TheHallsHauntingCanBeWatchedAndSkippedTheSecondTime) {
  TestGame game;
  StartIn(game, "Hall");
  // Waits by the timeline's own time, so the pictures below match its shots: Wide at 2.8 and Close
  // at 3.5. The director is looked up on each call because the hall is entered anew after the
  // retry.
  const auto await_haunting = [&game](double seconds) {
    const auto haunting = game.Find<engine::PlayableDirector>("Haunting");
    Await(game, "the haunting", [&] { return haunting->Time() >= seconds; });
  };
  LoseInHall(game);
  await_haunting(1);
  User(game).Press();
  // This is the first loss in the hall, so the press must open nothing.
  EXPECT_FALSE(game.RunUntil(MonitorRig::IsEntered, 3s));
  AwaitArea(game, "GameOver");
  Choose(game, "Retry/Choices/Current");
  AwaitArea(game, "Hall");

  LoseInHall(game);
  await_haunting(1);
  TakePicture("monitor_hall_offer");
  User(game).Press();
  await_haunting(2.8);
  TakePicture("monitor_hall_wide");
  EXPECT_EQ(LiveCameras(game), "Wide");
  await_haunting(3.5);
  TakePicture("monitor_hall_close");
  EXPECT_EQ(LiveCameras(game), "Close");
  EXPECT_LE(MeasureFrame().DrawCalls, 150);

  // Checked just before the press and one step after it, so the change of area is the work of the
  // press and not of the haunting running out.
  EXPECT_FALSE(SmallAreas::Manager().IsLoading());
  User(game).Press();
  game.Step();
  EXPECT_TRUE(SmallAreas::Manager().IsLoading());
  AwaitArea(game, "GameOver");
  Choose(game, "Retry/Choices/Current");
  AwaitArea(game, "Hall");
  EXPECT_EQ(SmallAreas::Slot().GetGameOverCount("Hall"), 2);
  EXPECT_FALSE(MonitorRig::IsEntered());
}

}  // namespace
