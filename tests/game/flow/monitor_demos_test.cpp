// The demos as the sample plays them.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/animation/animator.h"
#include "game/flow/areas/game_utils.h"
#include "game/flow/monitor/demos/monitor_room_demo_credit.h"
#include "game/frame/captions/caption_manager.h"
#include "game/partner/partner.h"
#include "monitor_rig.h"
#include "support/folders.h"
#include "support/hearing.h"
#include "support/matchers.h"
#include "support/user.h"

namespace {

using namespace test;
using namespace game;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view Movies = "StreamingAssets/Android/movies";

void LeaveArea() { GameUtils::ChangeAreaByExit(0, Color::Black); }

// Matches part of a name, so Hears("Loop") covers both LoopBGM and EnvSoundLoop.
auto Hears(std::string_view sound) { return Contains(HasSubstr(std::string(sound))); }

std::string MovieBytes(std::string_view file) {
  std::ifstream stream(BuildFolder() / "media" / Movies / file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

// Follows the demo frame by frame, because the chair has to keep its place before her all the way
// and the area must not change until the director has stopped.
TEST(AreaChangeDemo, ShowsLirraPushingTheChairAndHoldsTheNextAreaBack) {
  MonitorRig game;
  StartIn(game, "Start");
  const auto director = game.Find<engine::PlayableDirector>("MonitorRoom/AreaChange");
  const Object& lirra = Partner::Instance()->Owner();
  const Object& chair = Player::Instance()->Owner();
  LeaveArea();
  Await(game, "the demo", [&] { return director->IsPlaying(); });
  EXPECT_TRUE(game.Find("ExitCamera")->IsActive());
  EXPECT_THAT(PlayingSounds(), Hears("EnvSoundMonitorRoom"));

  game.Run(2s);
  TakePicture("monitor_area_change");
  EXPECT_EQ(game.Fade(), Color::Clear);
  float walked = 0;
  while (director->IsPlaying()) {
    // The chair belongs 0.75 ahead of her along the way she faces, within 2 cm in each frame.
    ASSERT_LT(engine::Distance(chair.Position(), lirra.Position() + 0.75f * lirra.Forward()), 0.02f);
    ASSERT_EQ(game.Manager().CurrentAreaName(), "Start");
    // Overwritten each frame, so after the loop it holds the distance from the last frame in which
    // the demo was still playing.
    walked = lirra.Position().z - game.Find("Doorway")->Position().z;
    game.Step();
  }
  EXPECT_NEAR(walked, 2.5f, 0.15f);
  EXPECT_EQ(game.Fade(), Color::Black);

  AwaitArea(game, "Loop");
  game.Run(1.5s);
  // All that the demo borrowed has to be given back: the stay in the monitor room, the mask with
  // all its bits set (-1), the eyes, her place in the new room and the room's sound.
  EXPECT_FALSE(game.IsEntered());
  EXPECT_EQ(game.Mask(), -1);
  EXPECT_LT(engine::Distance(game.Eyes(), Vector3(1, 1.2f, -2)), 0.01f);
  EXPECT_LT(engine::Distance(lirra.Position(), game.Find("Room/PartnerEntry")->Position()), 0.02f);
  EXPECT_THAT(PlayingSounds(), Not(Hears("EnvSoundMonitorRoom")));
  EXPECT_FALSE(game.Log().Has("アイドルに戻っていません"));
}

TEST(AreaChangeDemo, WaitsOnlyASecondForLirraToStandStill) {
  MonitorRig game;
  StartIn(game, "Start");
  LeaveArea();
  Await(game, "the exit", [&] { return game.Log().Has("Exit Area"); });
  // Sent after the exit, so she is in the middle of a gesture when the change wants her idle. The
  // change goes on all the same and complains once.
  Partner::Instance()->GetAnimator()->SetTrigger("Cower");
  AwaitArea(game, "Loop");
  EXPECT_EQ(game.Log().Count("アイドルに戻っていません"), 1);
}

TEST(VideoDemo, TheLoopMoviePlaysWithItsMusicOnTheFirstClearOnly) {
  MonitorRig game;
  StartIn(game, "Loop");
  LeaveArea();
  Await(game, "the stay", [&] { return game.IsEntered(); });
  // The stay begins behind a white view while the movie is still loading.
  EXPECT_TRUE(game.Room().IsLoading());
  EXPECT_EQ(game.Fade(), Color::White);

  game.AwaitMovie();
  game.Run(2.5s);
  TakePicture("monitor_loop_movie");
  EXPECT_FALSE(game.Room().IsLoading());
  EXPECT_EQ(game.Movie(), "loopmovie1");
  EXPECT_EQ(game.Shown("Right"), game.Video().TargetTexture().get());
  EXPECT_THAT(PlayingSounds(), Hears("LoopBGM"));
  EXPECT_THAT(PlayingSounds(), Hears("EnvSoundLoop"));

  AwaitArea(game, "Start");
  game.Run(1s);
  EXPECT_EQ(game.Movie(), "");
  EXPECT_EQ(game.Shown("Right"), nullptr);
  EXPECT_THAT(PlayingSounds(), Not(Hears("Loop")));

  // Garden's first clear shows a true end movie instead, which must not bring the loop's music
  // with it.
  game.Change("{AreaChangeType: SpecificArea, SceneOrAreaName: Garden}");
  LeaveArea();
  game.AwaitMovie();
  EXPECT_EQ(game.Movie(), "trueend1");
  EXPECT_THAT(PlayingSounds(), Not(Hears("LoopBGM")));

  AwaitArea(game, "Main");
  // Loop has been cleared once by now, so the exit leads straight to Start without entering the
  // monitor room.
  game.Change("{AreaChangeType: SpecificArea, SceneOrAreaName: Loop}");
  LeaveArea();
  EXPECT_FALSE(game.RunUntil([&] { return game.IsEntered(); }, 4s));
  EXPECT_EQ(game.Manager().CurrentAreaName(), "Start");
}

TEST(VideoDemo, AMissingOrBrokenMovieCostsOnlyThatMovie) {
  const std::string whole = MovieBytes("loopmovie1.mp4");
  ASSERT_GT(whole.size(), 1000u);
  // No file at all, a file cut off halfway, and an empty one.
  for (const auto& bytes : {std::optional<std::string>(), {whole.substr(0, whole.size() / 2)}, {""}}) {
    SCOPED_TRACE(bytes ? std::to_string(bytes->size()) : "no file");
    // Declared before the game, so the folder outlives the game that reads from it.
    TemporaryFolder root;
    if (bytes) root.Write(std::filesystem::path(Movies) / "loopmovie2.mp4", *bytes);
    MonitorRig game(root.Path());
    // A clear of OtherLoop makes this the second loop movie, which is the one missing or broken in
    // the folder.
    StartIn(game, "Loop", [](UserData& slot) { slot.IncClearCount("OtherLoop"); });
    LeaveArea();
    // A short limit: the change must skip the movie and not wait for it.
    AwaitArea(game, "Start", 3s);
    game.Log().Take("cannot play this movie");
    EXPECT_EQ(game.Log().Count("ムービー[loopmovie2]を再生できません"), 1);
    game.Run(1.5s);
    EXPECT_EQ(game.Fade(), Color::Clear);
    EXPECT_THAT(PlayingSounds(), Not(Hears("EnvSoundLoop")));

    // The player has to be usable afterwards, so a whole movie is played to its end.
    game.Do("PlayMonitorRoomDemo: {VideoClipName: trueend1}");
    game.AwaitMovie();
    game.AwaitDone();
  }
}

TEST(VideoDemo, APauseHoldsPictureAndSound) {
  MonitorRig game;
  OpenEars();
  StartIn(game, "Start");
  game.Do("PlayMonitorRoomDemo: {VideoClipName: trueend1}");
  game.AwaitMovie();
  // Silences everything else, so what is heard from here on comes from the movie.
  SoundManager::Instance()->StopAllSounds(0);
  game.Run(1s);
  EXPECT_GT(Listen(game).Both(), 0.005f);

  game.Pause();
  game.Run(3s);  // the room's echo dies away
  const double time = game.Video().PlayTime();
  const Picture before = TakePicture("monitor_paused");
  EXPECT_LT(Listen(game, 1s).Both(), 0.0001f);
  // Compared exactly, as is the picture below: a single frame of progress during the pause would
  // show.
  EXPECT_EQ(game.Video().PlayTime(), time);
  EXPECT_EQ(game.Difference(before, TakePicture("monitor_paused"), "Left"), 0);

  game.Resume();
  EXPECT_GT(Listen(game, 1s).Both(), 0.005f);
  // The second spent listening is the one by which the movie has moved on from where it was held.
  EXPECT_NEAR(game.Video().PlayTime(), time + 1, 0.1);
  EXPECT_GT(game.Difference(before, TakePicture("monitor_resumed"), "Left"), 0.005f);
}

TEST(IntroDemo, ShowsTheCardOfTheLanguageAndGivesThePlayerBack) {
  MonitorRig game;
  StartIn(game, "Main");
  // There is no card for French, so it gets the English one.
  for (const auto& [language, card] : {std::pair{"ja", "ja"}, {"fr", "en"}}) {
    SaveDataManager::Instance()->GetSystemData().Language = language;
    game.Do("PlayMonitorRoomDemo: {DemoType: Intro, DemoTemplate: Monitor/Intro, VideoClipName: intro}");
    game.AwaitMovie();
    game.Run(4s);
    TakePicture(engine::Format("monitor_intro_{0}", card));
    EXPECT_EQ(game.Shown("Right"),
              engine::Load<engine::Texture>(engine::Format("Pictures/Intro/{0}.png", card)).get());
    EXPECT_EQ(game.Mask(), -176);

    const Ref<Object> instance = game.Find("Intro");
    game.AwaitDone();
    // The instance is gone by the frame after the action has ended. The player stays in the
    // monitor room until ExitMonitorRoom, which also restores the mask.
    game.Step();
    EXPECT_FALSE(instance);
    EXPECT_TRUE(game.IsEntered());
    game.Do("ExitMonitorRoom");
    EXPECT_EQ(game.Mask(), -1);
  }
}

TEST(MultiMonitorDemo, SpreadsTheFirstGameOverOverBothDisplaysAndPutsThemBack) {
  MonitorRig game;
  StartIn(game, "Start");
  // Kept from before the demo, to compare with what is on the displays afterwards.
  const auto mesh = game.Screen("Left").GetMesh();
  const auto texture = game.Video().TargetTexture();
  GameUtils::GameOver();
  game.AwaitMovie();
  game.Run(2s);
  TakePicture("monitor_game_over");
  EXPECT_EQ(game.Movie(), "gameover1");
  // Each display gets a mesh of its own to show its part of one wider texture.
  EXPECT_NE(game.Screen("Left").GetMesh(), game.Screen("Right").GetMesh());
  EXPECT_GT(game.Shown("Left")->Width(), texture->Width());

  Await(game, "the retry book", [&] { return game.Find("Retry/Choices")->IsActive(); });
  EXPECT_FALSE(game.IsEntered());
  EXPECT_EQ(game.Screen("Left").GetMesh(), mesh);
  EXPECT_EQ(game.Screen("Right").GetMesh(), mesh);
  EXPECT_EQ(game.Video().TargetTexture(), texture);

  // After a restart the next game over is no longer the first, so it goes to its area without the
  // monitor room.
  game.Change("Restart");
  GameUtils::GameOver();
  AwaitArea(game, "GameOver");
  EXPECT_FALSE(game.RunUntil([&] { return game.IsEntered(); }, 2s));
}

TEST(CreditsDemo, RollsOnOneDisplayBesideALiveViewOfLirra) {
  MonitorRig game;
  StartIn(game, "Garden");
  LeaveArea();
  AwaitArea(game, "Credits");
  game.AwaitMovie();
  game.Run(0.7s);
  const Picture earlier = TakePicture("monitor_credits_earlier");
  // Enough time for the credits to roll visibly between the two pictures.
  game.Run(1.3s);
  const Picture later = TakePicture("monitor_credits");
  EXPECT_EQ(game.Movie(), "credit1");
  EXPECT_THAT(PlayingSounds(), Hears("CreditBGM1"));
  EXPECT_GT(game.Difference(earlier, later, "Left"), 0.01f);

  // No frame is run after she is moved, so the rolling side must be identical. The other side
  // changes because it is drawn from a live view of her.
  Partner::Instance()->Owner().SetPosition({0, 0, -1.5f});
  const Picture moved = TakePicture("monitor_credits_moved");
  EXPECT_EQ(game.Difference(later, moved, "Left"), 0);
  EXPECT_GT(game.Difference(later, moved, "Right"), 0.01f);
  EXPECT_LE(MeasureFrame().DrawCalls, 150);

  // The credits have to hold the player for at least ten seconds more before Main may follow.
  EXPECT_FALSE(game.RunUntil([&] { return !game.IsEntered(); }, 10s));
  AwaitArea(game, "Main");
  EXPECT_TRUE(game.Log().Complaints().empty()) << game.Log().Complaints().front();
}

TEST(CreditsDemo, OneActionCanBeSkippedTwiceButNotWhileItLoads) {
  MonitorRig game;
  StartIn(game, "Start");
  game.Load(R"(
- name: Again
  components:
    - LevelFsm:
        variables: {string Music: CreditBGM1}
        states:
          Resting: {on: {ROLL: Rolling}}
          Rolling:
            do: [PlayMonitorRoomDemo: {DemoType: Credit, DemoTemplate: Monitor/Credits, VideoClipName: credit1, CreditBGMId: $Music}]
            next: Resting)");
  const auto machine = game.Find<engine::LevelFsm>("Again");
  const auto has_ended = [&] { return machine->ActiveStateName() == "Resting"; };
  // Two rounds through the same state show that the action starts afresh and keeps nothing of the
  // earlier skip.
  for (int round = 0; round < 2; ++round) {
    machine->SendEvent("ROLL");
    // Pressed while the movie is still loading. This press must be dropped and not remembered, or
    // the demo would end within the next 3 seconds.
    User(game).Press();
    ASSERT_TRUE(game.Room().IsLoading());
    EXPECT_FALSE(game.RunUntil(has_ended, 3s));

    User(game).Press();
    // A skip fades out first: the movie is still playing after 0.7 seconds, and the demo has ended
    // by 1.2.
    EXPECT_FALSE(game.RunUntil(has_ended, 0.7s));
    EXPECT_TRUE(game.Video().IsPlaying());
    ASSERT_TRUE(game.RunUntil(has_ended, 0.5s));
    EXPECT_EQ(game.Movie(), "");
    EXPECT_EQ(game.Fade(), Color::Black);
  }
}

// A name in angle brackets at the front of a track ties it to an ending. Ending 1 is the second in
// the list, two, so <two>Music is unmuted although the scene mutes it, while <one> and the
// unlisted <three> fall silent. A tag at the end of the name or an empty one does not count, and
// those tracks are left alone.
TEST(CreditsDemo, OnlyTheTracksOfTheEndingPlay) {
  TestGame game;
  game.Load(R"(
- name: Credits
  components:
    - MonitorRoomDemoCredit: {_Director: ., _AbortDirector: ., _Loader: .}
    - AssetBundleLoader
    - PlayableDirector:
        timeline:
          - StopBGMPlayable: {name: <one>Music}
          - StopBGMTrack: {name: <two>Music, muted: true}
          - StopBGMPlayable: {name: <three>Music}
          - StopBGMPlayable: {name: Music<one>}
          - StopBGMPlayable: {name: <>Music})");
  const auto demo = game.Find<MonitorRoomDemoCredit>("Credits");
  const auto playing_with = [&](int32_t ending) {
    demo->ResolveActiveCreditTracks(std::vector<std::string>{"one", "two"}, ending);
    std::string names;
    for (const auto& track : demo->Director()->OutputTracks())
      names += track->IsMuted() ? "" : track->Name() + " ";
    return names;
  };
  EXPECT_EQ(playing_with(1), "<two>Music Music<one> <>Music ");
  EXPECT_TRUE(game.Log().Has("Credits: トラック [<two>Music] をアンミュートした。"));
  // An ending outside the list matches no tag, so the track unmuted by the call before has to be
  // muted again.
  EXPECT_EQ(playing_with(-1), "Music<one> <>Music ");
}

}  // namespace
