// The video player, the clips that drive it and the displays, and the choice of the credits.
#include <gmock/gmock.h>

#include "game/frame/framework.h"
#include "monitor_rig.h"

namespace {

using namespace test;
using namespace game;

/// Plays a template with this timeline as an external video.
void PlayExternal(MonitorRig& game, std::string_view additional_names, std::string_view timeline) {
  // The timeline is an argument of Format, so its braces stay single while those of the template
  // are doubled. Its lines must be indented to sit under the timeline key.
  game.Provide("External", engine::Format(R"(
name: External
components:
  - MonitorRoomDemoPlayVideo: {{_Director: ., _Loader: .}}
  - AssetBundleLoader
  - FsmToTimelineVariables
  - PlayableDirector:
      wrapMode: Loop
      timeline: {0})",
                                          timeline));
  StartIn(game, "Start");
  game.Do(
      engine::Format("PlayMonitorRoomDemo: {{DemoType: ExternalVideo, DemoTemplate: External, "
                     "VideoClipName: intro, AdditionalVideoClipNames: {0}}}",
                     additional_names));
}

TEST(MonitorClips, PlayAdditionalMoviesByNameThoughOneIsGivenTwiceAndOneIsMissing) {
  MonitorRig game;
  // The first second plays the main clip, intro. trueend1 is prepared from 1 to 1.5 and then plays
  // until 2.5, shown on Right for the same span. The clip at 3 asks for the movie that cannot be
  // found.
  PlayExternal(game, "[trueend1, lost, intro, trueend1]", R"(
        - PlayVideoPlayerPlayable: {for: 1, _VideoPlayerResolveName: Main}
        - PrepareVideoPlayerPlayable: {at: 1, for: 0.5, _VideoPlayerResolveName: Main, _VideoClipResolveName: trueend1}
        - PlayVideoPlayerPlayable: {at: 1.5, for: 1, _VideoPlayerResolveName: Main}
        - ChangeMonitorRoomDisplay: {at: 1.5, for: 1, _DisplayResolveName: Right, _VideoPlayerId: Main}
        - PrepareVideoPlayerPlayable: {at: 3, for: 0.1, name: Last, _VideoPlayerResolveName: Main, _VideoClipResolveName: lost}
        - AnimationTrack: {name: "[Left]WarmUp", clips: [{clip: Monitor/WarmUp}]})");
  game.AwaitMovie();
  EXPECT_EQ(game.Movie(), "intro");
  // Strictly between 0 and 0.5, the value shows that the warm-up animation has reached the Left
  // display and is still under way.
  EXPECT_LT(game.Screen("Left").GetPropertyBlock().GetFloat("_MainTexBlend_Bright"), 0.5f);
  EXPECT_GT(game.Screen("Left").GetPropertyBlock().GetFloat("_MainTexBlend_Bright"), 0);

  // About 2 seconds into the timeline, inside the span from 1.5 to 2.5 where trueend1 plays.
  game.Run(2s);
  EXPECT_TRUE(game.Video().IsPlaying());
  EXPECT_EQ(game.Movie(), "trueend1");
  EXPECT_EQ(game.Shown("Right"), game.Video().TargetTexture().get());
  EXPECT_EQ(game.Shown("Left"), nullptr);

  // Now at about 2.7, past the end of both clips and before the one at 3, so the player must have
  // stopped and Right must be cleared.
  game.Run(0.7s);
  EXPECT_FALSE(game.Video().IsPlaying());
  EXPECT_EQ(game.Shown("Right"), nullptr);
  game.AwaitDone();
  // The timeline is set to loop, yet the missing movie is reported exactly once by the time the
  // action is done.
  EXPECT_EQ(game.Log().Count("[External/Last] VideoClip Resolve失敗した： lost"), 1);
  EXPECT_FALSE(game.Log().Has("クリップ trueend1 の再生準備が完了してない"));
}

TEST(MonitorClips, WhatCannotBeFoundIsWarnedOfAndSkipped) {
  MonitorRig game;
  // Each clip lacks one thing: a player, the time to prepare, a display, a player for its display,
  // or the variable for its picture. Brief lasts a thousandth of a second, too short for the movie
  // to become ready.
  PlayExternal(game, "[]", R"(
        - PlayVideoPlayerPlayable: {for: 1, _VideoPlayerResolveName: Spare}
        - PrepareVideoPlayerPlayable: {name: Brief, for: 0.001, _VideoPlayerResolveName: Main, _VideoClipResolveName: intro}
        - ChangeMonitorRoomDisplay: {for: 1, _DisplayResolveName: Middle}
        - ChangeMonitorRoomDisplay: {for: 1, _DisplayResolveName: Left, _VideoPlayerId: Spare}
        - ChangeMonitorRoomDisplay:
            for: 1
            _DisplayResolveName: Right
            _Type: Picture
            _Picture: Pictures/Landscape.png
            _PictureVariableName: Card
            _ShaderProperties: {FloatProperties: [{Name: _DistortionMode, Value: 1}, {Name: _MainTexBlend, Value: 0.5}]})");
  game.Run(0.5s);
  for (const char* warning : {"[External] Resolve失敗した： Spare", "[External] Resolve失敗した： Middle",
                              "クリップ intro の再生準備が完了してない", "FSM変数からCardが見つかりません"}) {
    // Exactly one of each, so no warning repeats while its clip goes on running, and Spare is
    // reported once though two clips name it.
    EXPECT_EQ(game.Log().Count(warning), 1) << warning;
  }
  EXPECT_EQ(game.Shown("Left"), nullptr);
  // The variable Card does not exist, so the clip falls back to the picture it was given directly.
  EXPECT_EQ(game.Shown("Right"), engine::Load<engine::Texture>("Pictures/Landscape.png").get());
  // The clip asks for 1 here but the property stays 0, while the blend of 0.5 from the same list
  // is applied.
  EXPECT_EQ(game.Screen("Right").GetPropertyBlock().GetFloat("_DistortionMode"), 0);
  EXPECT_EQ(game.Screen("Right").GetPropertyBlock().GetFloat("_MainTexBlend"), 0.5f);

  // Stopped halfway through the one-second clips. The display must be cleared all the same, and
  // the waiting action must come to its end.
  game.Find<engine::PlayableDirector>("External")->Stop();
  EXPECT_EQ(game.Shown("Right"), nullptr);
  game.AwaitDone();
}

TEST(PlayMonitorRoomDemo, FinishesWithoutARoomATemplateOrATimeline) {
  MonitorRig game;
  // No area has been started yet, so there is no stay to show or leave. All three actions must
  // still finish, or the machine would hang before Done.
  EXPECT_EQ(game.Do("PlayMonitorRoomDemo: {DemoType: Credit}, ExitMonitorRoom, MonitorRoomEventEndEvent: ."),
            "Done");

  // Has a director but no timeline to play, so nothing would ever report an end by playing
  // through.
  game.Provide("Bare",
               "components: [MonitorRoomDemoPlayVideo: {_Director: ., _Loader: .}, AssetBundleLoader, "
               "PlayableDirector]");
  StartIn(game, "Start");
  for (const char* fields : {"DemoType: Intro", "DemoType: ExternalVideo, DemoTemplate: Bare"}) {
    game.Do(engine::Format("PlayMonitorRoomDemo: {{VideoClipName: intro, {0}}}", fields));
    game.Run(0.5s);
    EXPECT_EQ(game.Machine->ActiveStateName(), "Done") << fields;
  }
}

TEST(AdvancedVideoPlayer, APauseResumesOnlyAPlayerThatIsStillPlaying) {
  TestGame game;
  StartFramework(game);
  game.Load("- {name: Player, components: [VideoPlayer, AdvancedVideoPlayer]}");
  const auto player = game.Find<AdvancedVideoPlayer>("Player");
  const auto video = game.Find<engine::VideoPlayer>("Player");
  const auto movie = engine::Load<engine::VideoClip>("StreamingAssets/Android/movies/intro.mp4");
  // Takes no step between the pause and the answer, so the player must react to both calls at
  // once.
  const auto plays_after_a_pause = [&] {
    game.Pause();
    game.Resume();
    return video->IsPlaying();
  };
  int prepared = 0;
  // Play follows before the movie can report that it is ready. The next Setup replaces this
  // callback, which is why the count below is 10 and not 11.
  player->Setup(movie, [&] { ++prepared; });
  player->Play();
  EXPECT_TRUE(plays_after_a_pause());

  player->Setup(movie, [&] { prepared += 10; });
  game.Step(3);
  EXPECT_EQ(prepared, 10);
  // The new Setup ended the earlier playback and no Play has followed, so the end of a pause must
  // not start the movie.
  EXPECT_FALSE(plays_after_a_pause());

  game.Pause();
  player->Play();
  EXPECT_FALSE(video->IsPlaying()) << "started inside a pause, it waits for that to end";
  game.Resume();
  EXPECT_TRUE(video->IsPlaying());

  player->Play();
  player->Destroy();
  // The step lets the destruction take effect. The engine's player then gets a clip again, so it
  // would be able to play if the destroyed component still reacted to the end of a pause.
  game.Step();
  video->SetClip(movie);
  EXPECT_FALSE(plays_after_a_pause());
}

TEST(GetCreditVideoData, ChoosesTheEndingByTheAreaThatLedHere) {
  // The number added to each name is the place in ToCreditAreas of the first entry that holds the
  // area. Loop is in both entries and gives 1, Garden only in the second and gives 2. A previous
  // area of Main, or none, takes the latest true end instead.
  const struct {
    std::string_view Previous;  // "" for none
    std::string_view LatestTrueEnd;
    std::string_view Wanted;
    std::string_view Warning = {};
  } cases[] = {
      {"Garden", "Loop", "{film}2 BGM{0}2 [b, c]"},
      {"Loop", "", "{film}1 BGM{0}1 []"},
      {"Main", "Garden", "{film}2 BGM{0}2 [b, c]"},
      {"", "Loop", "{film}1 BGM{0}1 []"},
      {"Main", "", "old old [old]", "一度もTrueEndをクリアしていません。State=Choosing,SceneObject=Chooser"},
      {"Start", "Garden", "old old [old]", "Startはクレジットに遷移するエリアに設定されていません。"},
  };
  for (const auto& [previous, latest, wanted, warning] : cases) {
    SCOPED_TRACE(previous);
    MonitorRig game;
    StartIn(game, previous.empty() ? "Start" : previous);
    // Starting in the previous area and then moving to Start makes it the one that led here. With
    // no previous area the game starts in Start directly.
    if (!previous.empty()) game.Change("{AreaChangeType: SpecificArea, SceneOrAreaName: Start}");
    // Written after the change of area, so that nothing done on the way can overwrite it.
    SaveDataManager::Instance()->GetSystemData().RecentlyClearedTE = std::string(latest);
    game.Load(R"(
- name: Chooser
  components:
    - LevelFsm:
        variables: {string Movie: old, string Music: old, strings More: [old], strings More2: [b, c]}
        states:
          Choosing:
            do:
              - GetCreditVideoData:
                  {VideoNameVar: $Movie, AdditionalVideoNamesVar: $More, BGMIdVar: $Music, GetLatestDataArea: Main,
                   ToCreditAreas: [Loop, "Loop, Garden"], VideoNamePrefix: "{film}", BGMIdPrefix: "BGM{0}"})");
    game.Step();
    // For ending 2 the additional movies come from More2. There is no More1, so ending 1 empties
    // the list. The braces in the prefixes are kept as plain text, giving "BGM{0}2". Where no
    // ending is found, all three variables keep their old values.
    engine::FsmVariables& variables = game.Find<engine::LevelFsm>("Chooser")->Variables();
    EXPECT_EQ(engine::Format("{0} {1} [{2}]", variables.Find("Movie")->Text(),
                             variables.Find("Music")->Text(), variables.Find("More")->Text()),
              wanted);
    if (!warning.empty()) EXPECT_TRUE(game.Log().Has(warning));
  }
}

}  // namespace
