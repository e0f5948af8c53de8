/*
 * Pins down the contract of the sound service: how channels are handed out, what a handle means,
 * and how fades, pauses, the 2D conversion and added tables affect sounds already playing. A play
 * call searches for a free channel and returns its number as the handle, or a null handle when it
 * cannot play. Tests then advance game time and read the channel's source or the playing ids.
 * Several use a pool of one channel, so that the next sound must land where the last one was.
 */
#include <gmock/gmock.h>

#include "support/sound_rig.h"

namespace game {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(SoundManager, HandsOutChannelsInRotationAndNeverCutsASound) {
  SoundRig rig;
  EXPECT_EQ(rig.Sounds->Play2D("Short").Index, 1);
  rig.Game.Run(1s);
  // The search starts after the channel used last, so the first play gets 1. The failed play uses
  // up 2, which is why the next index is 3.
  EXPECT_FALSE(rig.Sounds->Play2D("short")) << "an unknown id still takes its turn";
  for (int expected : {3, 0, 1, 2}) EXPECT_EQ(rig.Sounds->Play2D("Long").Index, expected);
  // All four channels are busy, and the request is refused rather than taking one from a running
  // sound.
  EXPECT_FALSE(rig.Sounds->Play3D("Music", {}, {}));
  EXPECT_THAT(PlayingSounds(), ElementsAre("Long", "Long", "Long", "Long"));

  rig.Sounds->Stop(SoundHandle(1), 0);
  EXPECT_EQ(rig.Sounds->Dump(),
            "CH00 isPlaying=True\nCH01 isPlaying=False\nCH02 isPlaying=True\nCH03 isPlaying=True\n");
  rig.SourceOf(SoundHandle(1)).Destroy();
  rig.Sounds->StopAllSounds(0.1f);
  rig.Game.Run(0.2s);
  // Channel 1 lost its source and is passed over: after 2 the turn goes to 3, 0 and 2. The fourth
  // play finds nothing free and returns the null handle, whose index is -1.
  for (int expected : {3, 0, 2, -1}) EXPECT_EQ(rig.Sounds->Play2D("Long").Index, expected);
  EXPECT_THAT(rig.Game.Log().Complaints(), IsEmpty());
}

// Callers may pass on the result of a failed play unchecked, because each of these operations
// accepts a null handle and the queries answer with a neutral value.
TEST(SoundManager, AnEmptyPoolAnswersNullAndNullIsHarmless) {
  SoundRig rig(SoundRig::Ears::Shut, 0);
  const auto handle = rig.Sounds->Play2D("Long");
  EXPECT_FALSE(handle);
  rig.Sounds->Stop(handle, 1);
  rig.Sounds->SetVolume(handle, 1);
  rig.Sounds->SetTransform(handle, *rig.Game.Find("Head"));
  EXPECT_FALSE(rig.Sounds->IsPlaying(handle));
  EXPECT_EQ(rig.Sounds->GetSoundFunctionType(handle), Const::SoundFunctionType::None);
}

// A handle carries just the channel number, with nothing to tell one sound from the next. Whoever
// keeps a handle after its sound has ended can query or stop a stranger's sound.
TEST(SoundManager, AnOldHandleReachesTheNewerSoundOnItsChannel) {
  SoundRig rig(SoundRig::Ears::Shut, 1);
  const auto old = rig.Sounds->Play2D("Short");
  rig.Game.Run(0.6s);
  EXPECT_FALSE(rig.Sounds->IsPlaying(old));
  rig.Sounds->Play2D("Line");
  EXPECT_EQ(rig.Sounds->GetSoundFunctionType(old), Const::SoundFunctionType::RandomLipSyncSmall);
  rig.Sounds->Stop(old, 0);
  EXPECT_THAT(PlayingSounds(), IsEmpty());
}

TEST(SoundManager, FadesAreLinearAndAFadeInHaltsWithTheGame) {
  SoundRig rig;
  const auto handle = rig.Sounds->Play2D("Long", 0.8f, true, 1);
  const engine::AudioSource& source = rig.SourceOf(handle);
  EXPECT_EQ(source.Volume(), 0);
  rig.Game.Run(0.5s);
  rig.Game.Pause();
  rig.Game.Run(2s);
  // Half of a one-second fade to 0.8 is 0.4; the two paused seconds add nothing.
  EXPECT_NEAR(source.Volume(), 0.4f, 0.015f);
  rig.Game.Resume();
  rig.Game.Run(0.6s);
  EXPECT_EQ(source.Volume(), 0.8f);

  rig.Sounds->Stop(handle, 2);
  rig.Game.Run(1.5s);
  // The fade-out starts from the current 0.8, so 1.5 of 2 seconds leave a quarter of it, 0.2.
  EXPECT_NEAR(source.Volume(), 0.2f, 0.015f);
  rig.Game.Run(0.55s);
  EXPECT_FALSE(rig.Sounds->IsPlaying(handle));
}

TEST(SoundManager, AFadeInNeitherOutlivesItsSoundNorCancelsAFadeOut) {
  SoundRig rig(SoundRig::Ears::Shut, 1);
  const auto handle = rig.Sounds->Play2D("Short", 1, false, 3);
  const engine::AudioSource& source = rig.SourceOf(handle);
  rig.Game.Run(0.6s);
  rig.Sounds->Play2D("Long", 0.1f);
  rig.Game.Run(0.5s);
  // Short ends long before its three-second fade-in does. If that fade lived on, it would
  // overwrite the new sound's volume, reaching about 0.37 by now.
  EXPECT_EQ(source.Volume(), 0.1f);

  rig.Sounds->Stop(handle, 0);
  rig.Sounds->Play2D("Long", 1, false, 2);
  rig.Game.Run(1s);
  rig.Sounds->Stop(handle, 1);
  rig.Game.Run(0.5s);
  // One second into the two-second fade-in the volume is 0.5. The one-second fade-out starts from
  // there and is at 0.25 halfway; a fade-in still running would push it up again.
  EXPECT_NEAR(source.Volume(), 0.25f, 0.015f);
}

TEST(SoundManager, APauseKeepsChannelsBusyAndEndsFadeOuts) {
  SoundRig rig;
  const auto fading = rig.Sounds->Play2D("Music");
  const auto stopped = rig.Sounds->Play2D("Long");
  rig.Sounds->Stop(fading, 3);
  rig.Game.Pause();
  const auto late = rig.Sounds->Play2D("Short");
  rig.Sounds->Stop(stopped, 0);
  rig.Game.Run(2s);
  // The three-second fade had not run its course, but the pause ends it at once. A sound stopped
  // during the pause, in contrast, keeps its channel marked as busy until the game resumes.
  EXPECT_FALSE(rig.Sounds->IsPlaying(fading));
  EXPECT_TRUE(rig.Sounds->IsPlaying(stopped));
  EXPECT_TRUE(rig.Sounds->IsPlaying(late));

  rig.Game.Resume();
  rig.Game.Run(0.4s);
  // Short lasts under 0.6 s and was requested two paused seconds ago, so its time starts to count
  // at Resume.
  EXPECT_THAT(PlayingSounds(), ElementsAre("Short"));
}

TEST(SoundManager, TheConvertModeFlattensAndScalesAndSkipsTheCallback) {
  SoundRig rig;
  std::vector<std::string> started;
  const auto play = [&] {
    return rig.Sounds->Play3D("Long", {1, 2, 3}, {}, 0.5f, false, NoFadeIn,
                              [&](const auto& row, engine::AudioSource& source) {
                                // Records the id only if the source is already running, so the
                                // count also shows that the callback comes after the start.
                                if (source.IsPlaying()) started.push_back(row.Id);
                              });
  };
  const auto before = play();
  // Reaches sounds already playing as well: both the earlier and the new one get 0.5 * 0.1 = 0.05
  // and lose their spatial blend. Cancelling affects later plays but does not convert these two
  // back.
  rig.Sounds->SetConvert3DTo2DMode(0.1f);
  const auto during = play();
  rig.Sounds->CancelConvert3DTo2DMode();
  const auto after = play();

  // The plays before and after the mode ran the callback; the one during it did not.
  EXPECT_EQ(started.size(), 2u);
  for (const auto handle : {before, during}) {
    EXPECT_EQ(rig.SourceOf(handle).SpatialBlend(), 0);
    EXPECT_FLOAT_EQ(rig.SourceOf(handle).Volume(), 0.05f);
  }
  EXPECT_EQ(rig.SourceOf(after).SpatialBlend(), 0.8f);
  EXPECT_EQ(rig.SourceOf(after).Volume(), 0.5f);
}

TEST(SoundManager, RemovingTablesStopsTheirSoundsAndDoesNotRestoreWhatTheyReplaced) {
  SoundRig rig;
  rig.Game.Provide("Room",
                   "SoundResourceSO: [{Id: Long, AudioClip: Step1.wav}, {Id: Long, AudioClip: Step2.wav}]");
  const int32_t room = rig.Sounds->AddSoundResource(std::array{engine::Load<SoundResourceSO>("Room")});
  // The test holds no reference to the table any more, so it survives this call only if the
  // service keeps one itself.
  engine::Global<engine::Assets>().ReleaseUnused();
  EXPECT_EQ(room, 1);
  rig.Sounds->Play2D("Long", 1, true);
  rig.Sounds->Play2D("Music", 1, true);
  // Two rows share the id Long and the later one wins, also over the Long that the rig already
  // had.
  EXPECT_THAT(PlayingSounds(), ElementsAre("Step2", "Music"));

  rig.Sounds->RemoveSoundResource(room);
  EXPECT_THAT(PlayingSounds(), ElementsAre("Music"));
  // The rig's own Long was overwritten, not shadowed, so the id is unknown after the removal.
  EXPECT_FALSE(rig.Sounds->Play2D("Long"));
}

TEST(SoundManager, FaultySettingsWarnAndStillPlay) {
  TestGame game;
  game.Load(R"(
- components:
    - AudioSource
    - SoundManager: {_ChannelRoot: ., _PreloadResources: [Sound/Tables/Menus], _GroupParams: [{AudioMixerGroupName: BGM}]}
)");
  EXPECT_TRUE(game.Log().Has("_GroupParamsのロケーター配列のサイズは6固定です"));
  // Six messages for six groups: the named BGM entry falls back to the master as well.
  EXPECT_EQ(game.Log().Count("マスターを使用します"), 6);
  ASSERT_TRUE(SoundManager::Instance()->Play2D("MenuSelect"));
  EXPECT_EQ(SoundManager::Instance()->Channels()[0].Source->OutputGroup()->Settings.Name, "Master");
}

TEST(SoundManager, ANumberThatIsNoGroupIsLoggedAndSkipped) {
  TestGame game;
  game.Load(R"(
- components:
    - AudioSource
    - SoundManager:
        _ChannelRoot: .
        _PreloadResources: [{_List: [{Id: Stray, Group: 6}]}]
        _VolumeCategoryParams: [{ApplyGroups: [-1, BGM]}]
)");
  SoundManager::Instance()->SetVolume(Const::SoundVolumeCategory::BGM, 0.5f);
  EXPECT_FALSE(SoundManager::Instance()->Play2D("Stray"));
  // One message for each of the two bad numbers, -1 and 6, which lie just outside the six groups 0
  // to 5.
  EXPECT_EQ(game.Log().Count("が設定されていません"), 2);
}

}  // namespace
}  // namespace game
