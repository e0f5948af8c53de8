/*
 * Checks the shipped sound tables and the saved volume against the real framework start-up instead
 * of a small test rig. One test plays ids used by the game code, one starts the framework twice on
 * the same save folder and compares loudness, and one decodes the clip of every table row.
 * Failures here usually point to content or configuration, for instance a renamed id or a badly
 * cut clip.
 */
#include <gtest/gtest.h>

#include "game/frame/save/save_data_manager.h"
#include "game/frame/sound/group_id.h"
#include "game/frame/sound/sound_manager.h"
#include "support/boot.h"
#include "support/folders.h"
#include "support/hearing.h"

namespace game {
namespace {

using namespace test;

TEST(SoundContent, TheFrameworkCanPlayEveryIdThatTheCodeNames) {
  TestGame game;
  StartFramework(game);
  SoundManager& sounds = *SoundManager::Instance();
  EXPECT_FALSE(game.Log().Has("ミキサーグループ"));
  for (const char* family : {"PlayerPointerShoot",
                             "PlayerPointerShootUnavailable",
                             "PlayerPointerCharge",
                             "PlayerPointerReady",
                             "PlayerSwitchAvailable",
                             "PlayerSwitchAvailable01",
                             "PlayerSwitchNGShoot[01-04]",
                             "PlayerSwitchSpark[01-07]",
                             "PlayerChain[00-09]",
                             "PlayerCallLirra[01-10]",
                             "PlayerWheelChair",
                             "Footstep_Default",
                             "EnvSoundMonitorRoom",
                             "EnvSoundLoop",
                             "LoopBGM",
                             "Sketchbook06",
                             "TitleAmbient",
                             "TittleButton",
                             "PiecePick[01-08]",
                             "PiecePut[01-08]",
                             "PieceTurn[01-08]",
                             "PieceTurn[11-18]",
                             "PieceFromBox[01-08]"}) {
    // A range is expanded by GroupId; an id without brackets comes back unchanged.
    GroupId group(family);
    // The widest ranges have ten members, and a round deals each member once, so ten draws reach
    // every one.
    for (int i = 0; i < 10; ++i) {
      const std::string id = group.Get();
      EXPECT_TRUE(sounds.IsPlaying(sounds.Play2D(id))) << id;
      // Frees the channel at once; otherwise the looping and long sounds would pile up until the
      // pool had none left.
      sounds.StopAllSounds(0);
    }
  }
}

TEST(SoundContent, ASavedVolumeOfFiftyIsSixDecibelsDownAtTheNextStart) {
  const TemporaryFolder saves;
  // One complete run of the game. The store is set before the framework starts, so that start-up
  // reads the settings saved in this folder.
  const auto start_and_listen = [&saves] {
    TestGame game;
    OpenEars();
    UseStore(game, saves.Path());
    StartFramework(game);
    // Changes the stored settings, not the running service, so the first run still plays at its
    // old level. The second run loads 50, which is half the amplitude and thus -6.02 dB.
    SaveDataManager::Instance()->GetSystemData().SetVolume(50, Const::SoundVolumeCategory::BGM);
    SaveDataManager::Instance()->SaveSystemData();
    SoundManager::Instance()->Play2D("BGMHall");
    return Listen(game);
  };
  const Loudness first_run = start_and_listen();
  EXPECT_NEAR(Decibels(start_and_listen(), first_run), -6.02f, 0.1f);
}

TEST(SoundContent, EveryClipIsAudibleAndEndsOrLoopsWithoutAClick) {
  TestGame game;
  // The table names come from the folder itself, so a new table is covered without touching the
  // test.
  for (const auto& file : std::filesystem::directory_iterator(SourceFolder() / "content/Sound/Tables")) {
    const auto table = engine::Load<SoundResourceSO>("Sound/Tables/" + file.path().stem().string());
    for (const SoundResourceSO::Data& row : table->List()) {
      SCOPED_TRACE(row.Id);
      const engine::AudioSamples samples = row.AudioClip->Decode().value();
      const int peak = std::ranges::max(samples.Values);
      EXPECT_GT(peak, 1000);
      EXPECT_LT(peak, 22000);
      // Compares the first sample with the same channel's sample in the last frame; in a stereo
      // clip that is the second value from the end. With a peak of 8000 the jump at the loop point
      // must stay below 2000.
      EXPECT_LT(std::abs(samples.Values.front() - samples.Values.end()[-samples.Format.Channels]), peak / 4);
      // Holds in both directions: phoneme lip sync needs its data, and data on any other type of
      // row is an error.
      EXPECT_EQ(row.LipSyncData != nullptr, row.FunctionType == Const::SoundFunctionType::PhonemeLipSync);
    }
  }
}

}  // namespace
}  // namespace game
