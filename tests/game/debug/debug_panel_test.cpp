/*
 * The debug panel is operated through its keys, and its pages are read back as text, colours and
 * object states. A fixture keeps a disabled DebugManager in the scene and passes it input by hand;
 * the pages themselves are fed by reports from saves, trophies, gestures and the walker's feet.
 * Two tests do without the fixture: one boots the game, where the panel removes itself, and one
 * loads the panel into a walking room.
 */
#include <set>

#include "engine/render/camera.h"
#include "engine/render/post_process_layer.h"
#include "engine/ui/image.h"
#include "engine/xr/scripted_device.h"
#include "game/debug/debug_manager.h"
#include "game/frame/characters/reference_resolver.h"
#include "game/frame/save/save_data_manager.h"
#include "game/frame/trophies/trophy_manager.h"
#include "game/player/player.h"
#include "support/boot.h"
#include "support/pictures.h"
#include "support/user.h"
#include "support/walking.h"

namespace {

using namespace game;
using namespace test;
using engine::Key;
using testing::HasSubstr;

TEST(DebugPanel, IsGoneByTheTimeTheGameHasBooted) {
  TestGame game;
  Boot(game);
  EXPECT_FALSE(DebugManager::IsExists());
  EXPECT_FALSE(DebugReports::Find());
  EXPECT_EQ(game.World().FindObject("Debug"), nullptr);
  // Logging goes through a static call that can be reached with no manager left, and it must then
  // return quietly.
  DebugManager::AddDebugPanelLog("unheard");
}

/// A manager that is disabled never starts, and so stays; the test gives it its frames.
class KeptPanel : public testing::Test {
 protected:
  KeptPanel() {
    StartIn(Game, "Main");
    // The page distance of 2 is set here because a later test measures it between the canvas and
    // the camera.
    Game.Load(
        "[{template: Debug/Panel, components: [DebugManager: {enabled: false, _DebugPageDistance: 2}]}]");
    Player::Instance()->SetFunction(Player::FunctionMask::HeadGesture, true, false);
    Game.Run(1s);
  }

  // The first step makes the key count as pressed before the input is handled. The second lets the
  // release through, so that the next tap of the same key is a new press.
  void Tap(Key key) {
    Game.Device().HoldKey(key);
    Game.Step();
    DebugManager::Instance()->HandleInput();
    Game.Device().ReleaseKey(key);
    Game.Step();
  }
  void TurnTo(std::string_view page) {
    // The limit of nine presses ends the loop even if the named page does not exist or never
    // opens.
    for (int i = 0; i < 9 && !Game.Find(engine::Format("Debug/Canvas/{0}", page))->IsActive(); ++i)
      Tap(Key::Debug0);
  }
  std::string TextAt(std::string_view path) {
    return Game.Find<engine::Text>(engine::Format("Debug/Canvas/{0}", path))->GetText();
  }

  TestGame Game;
};

TEST_F(KeptPanel, TheButtonShowsEachPageInTurnThenNone) {
  const Ref<Object> canvas = Game.Find("Debug/Canvas");
  const auto pages = canvas->Children();
  SaveDataManager::Instance()->GetSystemData().TrophyProgressList() = {
      {"Rooms", {"Hall", "Gallery", "Stage", "Garden"}}, {"Medal", {}, true}};
  for (int line = 1; line <= 7; ++line) DebugManager::AddDebugPanelLog(engine::Format("line {0}", line));
  DebugReports::Find()->SetFootPoseText("フットポーズ処理無効", Color::Black);
  DebugReports::Find()->SetFootPoseColor(true, {0, 1, 0});

  for (size_t press = 0; press <= pages.size() + 1; ++press) {
    Tap(Key::Debug0);
    // With n pages the cycle has n + 1 places. Press n yields the index n, which matches no page,
    // so all must be hidden; press n + 1 is back at the first page.
    const size_t expected = press % (pages.size() + 1);
    for (size_t i = 0; i < pages.size(); ++i) ASSERT_EQ(pages[i]->IsActive(), i == expected);
    // Ninety points after each press add up to far more than the roughly 100 positions checked
    // below, so the diagram has to drop its old ones.
    for (int i = 0; i < 90; ++i)
      DebugManager::Instance()->GetDebugPageFootstep()->AddCurvePoint(std::sin(i * 0.2f));
    if (press < pages.size()) TakePicture("debug-" + pages[press]->Name(), {.Width = 640, .Height = 480});
  }
  EXPECT_NEAR(engine::Distance(canvas->Position(), engine::Camera::Main()->Owner().Position()), 2, 1e-3);
  EXPECT_EQ(TextAt("Gesture/Result"), "None");
  // Seven lines were logged, and the rows run from older to newer: Row1 shows the second and Row6
  // the last.
  EXPECT_EQ(TextAt("Log/Row1"), "line 2");
  EXPECT_EQ(TextAt("Log/Row6"), "line 7");
  EXPECT_NEAR(Game.Find<engine::LineRenderer>("Debug/Canvas/Footstep/Diagram/Footstep")->PositionCount(), 100,
              1);
  EXPECT_FALSE(Game.Find("Debug/Canvas/Controller/Console")->IsActive());
  EXPECT_THAT(TextAt("Saves/UserData"),
              testing::AllOf(HasSubstr("Language: en\n"), HasSubstr("Slot[0] (ACTIVE): \nPrev: ")));
  // Conditions are set three to a line, so the fourth, Garden, starts a new one, and a trophy
  // without conditions shows なし.
  EXPECT_EQ(TextAt("Trophies/TrophyProgressData"),
            "Id：Rooms（未達成）\nConditions：Hall　　　　　Gallery　　　　　Stage\nGarden\nId：Medal（達成）"
            "\nConditions：なし\n");
}

TEST_F(KeptPanel, AnEarnedTrophyReachesItsPageAtOnce) {
  TurnTo("Trophies");
  ASSERT_THAT(TextAt("Trophies/TrophyProgressData"), testing::Not(HasSubstr("Medallist（達成）")));
  // No frame is stepped between this call and the check, so the page has to be rewritten within
  // the update itself.
  TrophyManager::Instance()->UpdateTrophyProgress({TrophyType::Condition, "Medal"});
  EXPECT_THAT(TextAt("Trophies/TrophyProgressData"), HasSubstr("Id：Medallist（達成）\nConditions：Medal\n"));
}

TEST_F(KeptPanel, TrophyPagesTurnByThemselvesAndNoneAtAllIsHarmless) {
  TurnTo("Trophies");
  // The page is left open with nothing to show for longer than it takes to turn.
  Game.Run(6s);
  auto& trophies = SaveDataManager::Instance()->GetSystemData().TrophyProgressList();
  // Sixteen entries are one more than a page holds: the first page runs from 0 to 14, and 15
  // stands alone on the second.
  for (int i = 0; i < 16; ++i) trophies.push_back({std::to_string(i)});
  DebugReports::Find()->OnTrophyProgressChanged();
  EXPECT_THAT(TextAt("Trophies/TrophyProgressData"), testing::StartsWith("Id：0"));
  // The time for turning had already run out during the six seconds without trophies, so a single
  // step is enough. The turn back to the first page then needs its full wait.
  Game.Step();
  EXPECT_THAT(TextAt("Trophies/TrophyProgressData"), testing::StartsWith("Id：15"));
  Game.Run(5.1s);
  EXPECT_THAT(TextAt("Trophies/TrophyProgressData"), testing::StartsWith("Id：0"));
}

TEST_F(KeptPanel, TheAreaListWrapsBothWaysAndAnEmptyOneIsHarmless) {
  Game.Load("[{name: Empty, components: [DebugPageAreaTeleporter]}]");
  TurnTo("Areas");
  EXPECT_EQ(TextAt("Areas/AreaName") + TextAt("Areas/AreaNumMax"), "Main8");
  Tap(Key::LeftArrow);
  EXPECT_EQ(TextAt("Areas/AreaName"), "Credits");
  // Shift stays held through the tap, because Tap releases only its own key. From the eighth area
  // a jump of five goes past the end and lands on the fifth.
  Game.Device().HoldKey(Key::RightShift);
  Tap(Key::RightArrow);
  EXPECT_EQ(TextAt("Areas/AreaName") + TextAt("Areas/AreaNumCurrent"), "Stage5");
}

TEST_F(KeptPanel, TheHeadGestureWritesWhatItJudged) {
  // She has to be looked at before the nod, and a second is given for it.
  User(Game).LookAt(ReferenceResolver::GetLookTransform(ReferenceResolver::Type::Partner)->Position());
  Game.Run(1s);
  TurnTo("Gesture");
  const Object& canvas = *Game.Find("Debug/Canvas");
  std::string judged_angles;
  Game.Device().Wearer().Nod();
  // The loop ends with the first frame judged as Yes, whose angles are kept, or with the end of
  // the nod. In the latter case the text stays empty and fails the pattern below.
  while (Game.Device().Wearer().IsMoving() && judged_angles.empty()) {
    Game.Step();
    if (TextAt("Gesture/Result") != "Yes") continue;
    judged_angles = TextAt("Gesture/Angle");
    TakePicture("debug-Gesture-nod", canvas.Position() - canvas.Forward() * 2.0f, canvas.Position(),
                {.Width = 640, .Height = 480});
  }
  EXPECT_THAT(judged_angles,
              testing::MatchesRegex(R"([1-9][0-9]*\.[0-9]{4} / [0-9]+\.[0-9]{4} \(Num:[1-9][0-9]*\))"));
}

TEST(DebugPanelFeet, ShowWhatTheWalkersFootCheckerAllowsAndAWalkerWithoutOneGreysThem) {
  WalkingRoom room("{_UseFootPoseChecker: true}");
  room.Game.Load("[{template: Debug/Panel, components: [DebugManager: {enabled: false}]}]");
  const auto foot = [&](std::string_view side) {
    return room.Game.Find<engine::Image>(engine::Format("Debug/Canvas/Footstep/FootPose{0}", side))->Tint();
  };
  std::set<std::pair<float, float>> seen;  // the red and green of the left foot, of every frame
  // The first walk is taken to its end, so that the grey is checked after the feet have been in
  // use.
  room.Walk(WalkingRoom::OrderTo({-1, 0, -3}));
  room.Game.Step();
  EXPECT_EQ(foot("Left"), Color(0.5f, 0.5f, 0.5f)) << "she stands, and nothing is checked";
  EXPECT_EQ(foot("Right"), Color(0.5f, 0.5f, 0.5f));

  room.Locomotion->StartNavigation(WalkingRoom::OrderTo({1, 0, 2}));
  room.Finish([&] {
    for (const std::string_view side : {"Left", "Right"}) {
      const Color tint = foot(side);
      // While she walks, a foot is either red or green in every frame; grey or a mixture would
      // mean that its check was not reported.
      ASSERT_TRUE(tint == Color(1, 0, 0) || tint == Color(0, 1, 0)) << side;
      if (side == "Left") seen.insert({tint.R, tint.G});
    }
  });
  EXPECT_EQ(seen.size(), 2U) << "the left foot was both allowed and refused on the way";

  // The new walker does not ask for a foot checker. Grey alone would not tell it from the first
  // one standing still, so the text and its colour are checked as well.
  room.Game.Load(R"(
- name: Plain
  components: [NavMeshAgent]
  children: [{name: Model, components: [Animator, LocomotionSimpleAgent]}])");
  room.Game.Step();
  EXPECT_EQ(foot("Left"), Color(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(foot("Right"), Color(0.5f, 0.5f, 0.5f));
  const auto text = room.Game.Find<engine::Text>("Debug/Canvas/Footstep/FootPoseText");
  EXPECT_EQ(text->GetText(), "フットポーズ処理無効");
  EXPECT_EQ(text->Tint(), Color::Black);
}

TEST_F(KeptPanel, QualityKeysNeedLeftShiftAndCycle) {
  const auto& graphics = engine::Global<engine::Graphics>();
  Object& eyes = engine::Camera::Main()->Owner();
  // The camera may come without a post-process layer, and the test needs one whose state it can
  // compare before and after.
  if (!eyes.GetComponent<engine::PostProcessLayer>()) eyes.AddComponent<engine::PostProcessLayer>();
  const bool was_graded = eyes.GetComponent<engine::PostProcessLayer>()->IsEnabled();
  // Pressed without shift, the key must leave no trace in the log.
  Tap(Key::F);
  EXPECT_FALSE(Game.Log().Has("FFR = "));

  Game.Device().HoldKey(Key::LeftShift);
  // Nine presses run through the render scales and past their end, so the value checked depends on
  // the cycle starting over.
  for (int i = 0; i < 9; ++i) Tap(Key::O);
  EXPECT_EQ(graphics.RenderScale(), 0.85f);
  for (const Key key : {Key::F, Key::B, Key::M, Key::C}) Tap(key);
  Game.Run(1s);
  EXPECT_EQ(Game.Device().Foveation(), engine::FoveationLevel::High);
  // The layer may have begun on or off, so the test asks for a change and not for a fixed state.
  EXPECT_NE(eyes.GetComponent<engine::PostProcessLayer>()->IsEnabled(), was_graded);
  EXPECT_EQ(graphics.Msaa(), 4);
  EXPECT_TRUE(Game.Log().Has("- Recenter -"));
}

}  // namespace
