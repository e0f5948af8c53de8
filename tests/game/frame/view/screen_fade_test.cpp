/*
 * Drives the screen fade through its three entrances, direct calls, timeline clips and a state
 * machine action, and follows the colour in the camera data. A fade advances with the game's
 * frames, so tests start one, let time pass and then read Shown and IsFading. There is one main
 * fade at a time: a new call replaces the running one, whereas a clip yields to it unless told to
 * override.
 */
#include "game/frame/view/screen_fade.h"

#include "support/test_game.h"

namespace game {
namespace {

using namespace test;

class Fade : public testing::Test {
 protected:
  Fade() {
    Game.Load("[{template: System/OculusQuestCameraRig}]").Step();
    Data = Game.Find<QVAdditionalCameraData>("Head");
  }

  // Gives Clear when the switch is off, so a colour that is merely still stored does not pass for
  // a visible one.
  Color Shown() const { return Data->ScreenFadeEnabled() ? Data->GetScreenFadeColor() : Color::Clear; }
  // Puts the given fields into a clip whose director plays on activation, then steps two frames so
  // that the clip has begun.
  void PlayClip(std::string_view fields) {
    Game.Load(
        engine::Format("[components: [PlayableDirector: {{playOnActivation: true, timeline: "
                       "[PlayableScreenFade: {{{0}}}]}}]]",
                       fields));
    Game.Step(2);
  }

  TestGame Game;
  Ref<QVAdditionalCameraData> Data;
};

TEST_F(Fade, RunsOnGameTimeAndSwitchesItselfOffAFrameAfterFadingIn) {
  ScreenFade::PlayMain(Color::Black, 1);
  Game.Run(0.5s);
  Game.Pause();
  // Two seconds of pause are longer than the rest of the fade, yet alpha stays at 0.5, the value
  // at half time.
  Game.Run(2s);
  EXPECT_NEAR(Shown().A, 0.5f, 0.001f);
  EXPECT_TRUE(ScreenFade::IsFading());
  Game.Resume();
  Game.Step(37);
  EXPECT_EQ(Shown(), Color::Black);
  EXPECT_FALSE(ScreenFade::IsFading());

  // Black is already on screen, so there is nothing to wait for.
  ScreenFade::PlayMain(Color::Black, 1);
  EXPECT_FALSE(ScreenFade::IsFading());

  ScreenFade::PlayMain(Color::Clear, 0.5f);
  ASSERT_TRUE(Game.RunUntil([] { return !ScreenFade::IsFading(); }, 0.6s));
  Data->SetScreenFadeColor(Color::White);  // shows whether the switch is still on
  // The switch is still on in the frame in which the fade ends, and goes off one frame later.
  EXPECT_TRUE(Data->ScreenFadeEnabled());
  Game.Step();
  EXPECT_FALSE(Data->ScreenFadeEnabled());
}

TEST_F(Fade, AnImmediateOneIsShownAtOnceAndNotUndoneByTheOneItReplaced) {
  // A curve with a single key has no length, so it counts as an immediate fade.
  const engine::Curve slow = engine::Curve::Linear(0, 0, 2, 1), single({{0, 1}});
  const std::function<void()> cases[] = {
      [] { ScreenFade::PlayMain(Color::White, 0.0f); },
      [&] { ScreenFade::PlayMain(Color::White, single); },
      [&] {
        ScreenFade::PlayMain(Color::Black, slow);
        // A negative duration is immediate too, and here it also replaces a slow fade that has
        // just begun.
        ScreenFade::PlayMain(Color::White, -1.0f);
      },
  };
  for (const auto& cut_to_white : cases) {
    ScreenFade::PlayMain(Color::Clear, 1);
    Game.Run(0.3s);
    cut_to_white();
    EXPECT_FALSE(ScreenFade::IsFading());
    EXPECT_EQ(Shown(), Color::White);
    // Longer than the replaced fades of 1 and 2 seconds, so either would have changed the colour
    // by now if it were still running.
    Game.Run(3s);
    EXPECT_EQ(Shown(), Color::White);
  }
}

TEST_F(Fade, BetweenOpaqueColoursEndsOnTimeEvenAtAMidTone) {
  ScreenFade::PlayMain(Color::Black, 0.0f);
  // Each fade starts from the previous target. Alpha is 1 throughout, so the end has to be found
  // without its help.
  for (const Color target : {Color{0.5f, 0.5f, 0.5f, 1}, Color{0.9f, 0.13f, 0.5f, 1}, Color::White}) {
    ScreenFade::PlayMain(target, 0.7f);
    Game.Run(0.65s);
    EXPECT_TRUE(ScreenFade::IsFading());
    Game.Run(0.1s);
    EXPECT_FALSE(ScreenFade::IsFading());
    EXPECT_EQ(Shown(), target);
  }
}

TEST_F(Fade, FollowsACurveAndEndsOnItsTargetWhereverTheCurveEnds) {
  ScreenFade::PlayMain(Color::White, engine::Curve::Linear(0, 0, 2, 0.5f));
  Game.Run(1s);
  // The curve rises to 0.5 over 2 seconds, which makes 0.25 after one.
  EXPECT_NEAR(Shown().A, 0.25f, 0.001f);
  Game.Step(73);
  EXPECT_FALSE(ScreenFade::IsFading());
  // The curve stops at 0.5, but the finished fade shows its target in full.
  EXPECT_EQ(Shown(), Color::White);
}

TEST_F(Fade, AClipGivesWayToARunningFadeUnlessItOverrides) {
  // The state's action begins a fade of 5 seconds, long enough to be running still when both clips
  // play.
  Game.Load("[components: [LevelFsm: {states: {Fading: {do: [ScreenFadeAction: {FadeDuration: 5}]}}}]]")
      .Step(2);
  ASSERT_TRUE(ScreenFade::IsFading());
  PlayClip("_FadeType: WhiteOut");
  EXPECT_TRUE(Game.Log().Has("Fade中のため PlayableScreenFade は無効化されました"));
  // No red means that nothing of the white clip was mixed in.
  EXPECT_EQ(Shown().R, 0);

  PlayClip("_FadeType: WhiteOut, _OverrideFade: true, _AnimType: Curve, _FadeRateCurve: [[0, 0], [1, 1]]");
  EXPECT_TRUE(ScreenFade::IsFading());
  // The curve is one second long, so the overriding clip is done by now, well before the first
  // fade would have been.
  Game.Run(1.1s);
  EXPECT_EQ(Shown(), Color::White);
}

TEST_F(Fade, AnUnknownTypeOnlyWarns) {
  PlayClip("_FadeType: 7, _FadeDuration: 1");
  PlayClip("_AnimType: 7, _FadeDuration: 1");
  Game.Load("[components: [LevelFsm: {states: {Fading: {do: [ScreenFadeAction: {FadeType: 7}]}}}]]").Step(2);
  // One complaint for each of the three attempts, and none of them starts a fade.
  EXPECT_THAT(Game.Log().Complaints(),
              testing::ElementsAre("PlayableScreenFade : 不明なフェードタイプです",
                                   "PlayableScreenFade : 不明なアニメーションタイプです",
                                   "ScreenFadeAction : 不明なフェードタイプです"));
  EXPECT_FALSE(ScreenFade::IsFading());
}

TEST(FadeWithoutACamera, WarnsAndKeepsNobodyWaiting) {
  TestGame game;
  ScreenFade::PlayMain(Color::Black, 1);
  EXPECT_FALSE(ScreenFade::IsFading());
  // The call and the question each warn once. IsFading answers false, so code that waits for the
  // end of a fade does not hang.
  EXPECT_EQ(game.Log().Count("フェード用カメラが存在しません"), 2);
}

}  // namespace
}  // namespace game
