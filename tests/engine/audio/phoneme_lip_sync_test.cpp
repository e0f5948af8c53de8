/*
 * Plays a two-second line of lip data on a face with one bone and checks where that bone is at
 * chosen times. The fixture writes the sound and the marker data before it loads the scene, then
 * keeps references to the components and the bone. Each test starts the line, lets game time pass
 * and reads the bone or the source.
 */
#include "engine/audio/phoneme_lip_sync.h"

#include <gtest/gtest.h>

#include "support/folders.h"
#include "support/hearing.h"

namespace engine {
namespace {

using namespace test;

class PhonemeLipSyncTest : public testing::Test {
 protected:
  PhonemeLipSyncTest() {
    Folder.Write("Line.wav", NoiseFile(2));
    // The markers are listed out of time order, O at 0.75 s before A at 0.25 s, yet the tests
    // expect A first.
    Game.Provide("Line",
                 "LipSyncData: {clip: Line.wav, length: 2, markers: [{phoneme: O, time: 0.75, intensity: "
                 "0.5}, {phoneme: A, time: 0.25}]}");
    Game.Load(R"(
- name: Face
  components:
    - AudioSource
    - PhonemeLipSync:
        bones:
          - {bone: Lip, poses: [{phoneme: A, position: [0, -1, 0]}, {phoneme: O, scale: [0, 1, 1]}]}
  children: [{name: Lip, position: [0, 5, 0]}]
)");
    Lips = Game.Find<PhonemeLipSync>("Face");
    Source = Game.Find<AudioSource>("Face");
    Lip = Game.Find("Lip");
  }

  TemporaryFolder Folder;
  TestGame Game{1, Folder.Path()};
  Ref<PhonemeLipSync> Lips;
  Ref<AudioSource> Source;
  Ref<Object> Lip;
};

TEST_F(PhonemeLipSyncTest, PassesThroughItsMarkersAndThenLeavesTheBonesAlone) {
  Lips->Play(Load<LipSyncData>("Line"));
  Game.Run(0.5s);
  // Pose A moves the bone by -1 from its rest height of 5.
  EXPECT_NEAR(Lip->LocalPosition().y, 4, 0.02f);
  Game.Run(1s);
  EXPECT_NEAR(Lip->LocalPosition().y, 5, 0.02f);
  // O takes x from 1 to 0, and its intensity of 0.5 stops it halfway.
  EXPECT_NEAR(Lip->LocalScale().x, 0.5f, 0.02f);

  Game.Run(0.7s);
  EXPECT_FALSE(Lips->IsPlaying());
  EXPECT_EQ(Lip->LocalScale(), Vector3(1));
  // 2.2 s have passed, so a position written now must survive the next step.
  Lip->SetLocalPosition({0, 7, 0});
  Game.Step();
  EXPECT_EQ(Lip->LocalPosition().y, 7);
}

TEST_F(PhonemeLipSyncTest, WaitsWithAPausedSourceAndShutsWhenItIsCut) {
  Lips->SetAudioSource(Source);
  Lips->Play(Load<LipSyncData>("Line"));
  Game.Run(0.5s);
  Source->Pause();
  Game.Run(3s);
  EXPECT_NEAR(Lip->LocalPosition().y, 4, 0.02f);

  Source->Stop();
  Game.Run(0.2s);
  EXPECT_EQ(Lip->LocalPosition().y, 5);
}

TEST_F(PhonemeLipSyncTest, StopCutsItsOwnLineButNotALaterSoundOnThatSource) {
  Lips->SetAudioSource(Source);
  Lips->Play(Load<LipSyncData>("Line"));
  ASSERT_TRUE(Source->IsPlaying());
  Lips->Stop(true);
  EXPECT_FALSE(Source->IsPlaying());

  Lips->Play(Load<LipSyncData>("Line"));
  Source->SetClip(Load<AudioClip>("Sound/Music/BGMHall.wav"));
  Source->Play();
  Lips->Stop(true);
  EXPECT_TRUE(Source->IsPlaying());
}

}  // namespace
}  // namespace engine
