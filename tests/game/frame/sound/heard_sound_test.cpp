// The sound service, judged by the samples that reach the ears.

#include <gtest/gtest.h>

#include "support/sound_rig.h"

namespace game {
namespace {

using namespace test;

// Far below the 0.02 that the tests demand of an audible sound, so the two outcomes cannot be
// confused.
constexpr float Silence = 1e-4f;

class HeardSound : public testing::Test {
 protected:
  // Stops everything without a fade first, so the measurement holds this one sound and nothing
  // left over from an earlier call.
  Loudness HearAt(std::string_view id, Vector3 position) {
    Rig.Sounds->StopAllSounds(0);
    Rig.Sounds->Play3D(id, position, {});
    return Listen(Rig.Game);
  }

  SoundRig Rig{SoundRig::Ears::Open};
};

TEST_F(HeardSound, ComesFromItsSideOfTheHead) {
  const Loudness facing_forward = HearAt("Long", {3, 0, 0});
  EXPECT_GT(facing_forward.Right, 1.5f * facing_forward.Left);

  // The sound keeps playing at (3, 0, 0) and only the head moves. From (3, 0, -2), turned 90
  // degrees to face +X, the sound lies to its left.
  Rig.Game.Find("Head")->SetPositionAndRotation({3, 0, -2}, engine::Euler(0, 90, 0));
  const Loudness facing_right = Listen(Rig.Game);
  EXPECT_GT(facing_right.Left, 1.5f * facing_right.Right);
}

TEST_F(HeardSound, FadesWithDistanceByTheSpatializerOrTheCurve) {
  struct Case {
    const char* Id;
    float Distance;
    float Attenuation;
  };
  for (const Case& given : {Case{"Long", 8, 1},
                            {"Long", 16, 0.25f},
                            {"Long", 600, 0},
                            {"Menu", 3, 1},
                            {"Menu", 9.75f, 0.844f},
                            {"Menu", 16.5f, 0.5f},
                            {"Menu", 30, 0}}) {
    const Loudness near = HearAt(given.Id, {0, 0, 1});
    // A fifth of the level ignores distance and the rest is scaled by the attenuation. An
    // attenuation of 0.5 gives 0.6, about -4.4 dB; even at 0 the sound stays at 0.2, about -14 dB,
    // not silent.
    const float expected = 20 * std::log10(0.2f + 0.8f * given.Attenuation);
    EXPECT_NEAR(Decibels(HearAt(given.Id, {0, 0, given.Distance}), near), expected, 0.2f)
        << given.Id << " " << given.Distance;
  }
}

TEST_F(HeardSound, TheUsersVolumeSetsItsCategoryOnlyAndOutlastsASnapshot) {
  const Loudness effect = HearAt("Menu", {0, 0, 1});
  const Loudness music = HearAt("Music", {0, 0, 1});
  Rig.Sounds->SetVolume(Const::SoundVolumeCategory::SE, 0.5f);
  Rig.Sounds->ChangeAudioMixerSnapshot("Indoor_Narrow", 0);
  // Halving the amplitude is 20 * log10(0.5) = -6.02 dB. The snapshot change comes after
  // SetVolume, so a snapshot that overwrote the user's setting would show up here.
  EXPECT_NEAR(Decibels(HearAt("Menu", {0, 0, 1}), effect), -6.02f, 0.1f);
  EXPECT_NEAR(Decibels(HearAt("Music", {0, 0, 1}), music), 0, 0.1f);

  // A volume above 1 must not amplify: 2 sounds the same as the untouched level.
  Rig.Sounds->SetVolume(Const::SoundVolumeCategory::BGM, 2);
  EXPECT_NEAR(Decibels(HearAt("Music", {0, 0, 1}), music), 0, 0.1f);
  Rig.Sounds->SetVolume(Const::SoundVolumeCategory::BGM, 0);
  EXPECT_LT(HearAt("Music", {0, 0, 1}).Both(), Silence);
}

TEST_F(HeardSound, APauseIsSilentAndResumesInPlace) {
  Rig.Sounds->Play2D("Late");
  Rig.Game.Run(1.25s);
  Rig.Game.Pause();
  EXPECT_LT(Listen(Rig.Game, 3s).Both(), Silence);

  // Three quarters of a second are left; a restart would be silent, and so would a sound that had run on.
  Rig.Game.Resume();
  EXPECT_GT(Listen(Rig.Game, 0.1s).Both(), 0.02f);
  // 0.1 s heard, 0.4 s run and 0.1 s heard again make 0.6 s of the remaining 0.75 s, so the sound
  // must still be there.
  Rig.Game.Run(0.4s);
  EXPECT_GT(Listen(Rig.Game, 0.1s).Both(), 0.02f);
  Rig.Game.Run(0.1s);
  EXPECT_LT(Listen(Rig.Game).Both(), Silence);
}

TEST_F(HeardSound, AFadeReachesItsTarget) {
  const auto plain = Rig.Sounds->Play2D("Long", 0.5f);
  // The steady level at volume 0.5 is the yardstick for the fade-in below.
  const Loudness target = Listen(Rig.Game, 0.5s);
  Rig.Sounds->Stop(plain, 0.3f);
  Rig.Game.Run(0.3s);
  EXPECT_LT(Listen(Rig.Game).Both(), Silence);

  Rig.Sounds->Play2D("Long", 0.5f, false, 1);
  // Taken right at the start of the one-second fade, where the amplitude must still be under about
  // a quarter of the target, which is what -12 dB means.
  EXPECT_LT(Decibels(Listen(Rig.Game), target), -12);
  Rig.Game.Run(0.75s);
  EXPECT_NEAR(Decibels(Listen(Rig.Game, 0.5s), target), 0, 0.4f);
}

}  // namespace
}  // namespace game
