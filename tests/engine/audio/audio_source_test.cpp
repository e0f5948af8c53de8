/*
 * Checks playing, spatial sound, reverb and bad files through one audio source and one listener. A
 * test writes its sound into a temporary folder, loads it as a clip and advances the game, then
 * either asks the source for its state or measures loudness on both sides. Tests that listen open
 * the ears first; the timing test leaves them closed on purpose.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include "engine/audio/audio_system.h"
#include "support/folders.h"
#include "support/hearing.h"

namespace engine {
namespace {

using namespace test;

constexpr float Silence = 1e-4f;

class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() {
    Game.Load("[{name: Head, components: [AudioListener]}, {name: Speaker, components: [AudioSource]}]");
    Source = Game.Find<AudioSource>("Speaker");
  }

  void UseClip(const std::string& name, std::string_view bytes) {
    Folder.Write(name, bytes);
    Source->SetClip(Load<AudioClip>(name));
  }

  TemporaryFolder Folder;
  // Must be declared after Folder, whose path it takes as its content root. It is then also
  // destroyed before the folder is.
  TestGame Game{1, Folder.Path()};
  Ref<AudioSource> Source;
};

TEST_F(AudioSourceTest, KeepsTimeWithNoDeviceAndWhileTheGameClockStands) {
  UseClip("Noise.wav", NoiseFile(1));
  // Stopping game time must not stop the sound, so the source cannot rely on the scaled clock.
  Time::SetScale(0);
  Source->PlayDelayed(0.5f);
  Game.Run(0.25s);
  EXPECT_TRUE(Source->IsPlaying()) << "waiting counts as playing";

  Source->Pause();
  EXPECT_FALSE(Source->IsPlaying());
  Game.Run(5s);
  Source->Resume();
  // Delay and clip last 1.5 s together, and 0.25 s had passed before the pause, which does not
  // count. After 1.2 s more 0.05 s are left, and the next 0.1 s ends it.
  Game.Run(1.2s);
  EXPECT_TRUE(Source->IsPlaying());
  Game.Run(0.1s);
  EXPECT_FALSE(Source->IsPlaying());

  Source->Pause();
  Source->Resume();
  EXPECT_FALSE(Source->IsPlaying()) << "resuming restarted a stopped source";
}

TEST_F(AudioSourceTest, IsSilentUntilItsDelayIsOverAndLoopsUntilDeactivated) {
  OpenEars();
  UseClip("Noise.wav", NoiseFile(0.1f));
  Source->SetLoop(true);
  Source->PlayDelayed(0.5f);
  EXPECT_LT(Listen(Game, 0.4s).Both(), Silence);
  // By now the 0.1 s clip would have ended long ago, so sound here proves that it loops.
  Game.Run(1s);
  EXPECT_GT(Listen(Game).Both(), 0.01f);

  Source->Owner().SetActive(false);
  Source->Play();
  EXPECT_FALSE(Source->IsPlaying());
  EXPECT_LT(Listen(Game).Both(), Silence);
}

TEST_F(AudioSourceTest, FlatStereoKeepsItsSides) {
  OpenEars();
  UseClip("Left.wav", NoiseFile(1, {1, 0}));
  // Turning the head around would swap the sides if a stereo clip were placed in space.
  Game.Find("Head")->SetEulerAngles({0, 180, 0});
  Source->Play();
  const Loudness heard = Listen(Game);
  EXPECT_GT(heard.Left, 0.05f);
  EXPECT_LT(heard.Right, Silence);
}

TEST_F(AudioSourceTest, ASoundFieldStaysPutWhileTheHeadTurns) {
  struct Case {
    std::vector<float> Field;  // all round, left, up, front
    float HeadYaw;
    bool IsOnTheLeft;
  };
  OpenEars();
  int number = 0;
  for (const Case& given : {Case{{1, 1, 0, 0}, 0, true},
                            {{1, 1, 0, 0}, 180, false},
                            {{1, 0, 0, 1}, 90, true},
                            {{1, 0, 0, 1}, -90, false}}) {
    // Assets are shared by path, so a case needs a new file name, or it could be given the
    // previous clip.
    UseClip(Format("Field{0}.wav", ++number), NoiseFile(1, given.Field));
    Game.Find("Head")->SetEulerAngles({0, given.HeadYaw, 0});
    Source->Play();
    const Loudness heard = Listen(Game);
    // A ratio is used because the field's first channel is heard on both sides. With the head
    // turned 90 degrees to the right, a sound in front of the world lies on the left.
    EXPECT_GT(given.IsOnTheLeft ? heard.Left / heard.Right : heard.Right / heard.Left, 1.4f) << number;
  }
}

TEST_F(AudioSourceTest, AnIndoorSnapshotRingsOnAfterTheSound) {
  OpenEars();
  const auto mixer = Global<AudioSystem>().LoadMixer("Sound/PC");
  UseClip("Noise.wav", NoiseFile(0.3f));
  const auto tail_in = [&](std::string_view group) {
    Source->SetOutputGroup(mixer->FindGroup(group));
    Source->Play();
    // The clip lasts 0.3 s, so whatever is heard after 0.35 s is reverb.
    Game.Run(0.35s);
    return Listen(Game).Both();
  };
  EXPECT_LT(tail_in("SE"), Silence);

  mixer->TransitionTo("Indoor_Wide", 0.5f);
  Game.Run(0.25s);
  // Halfway through the transition, the level is half of its final 0.5.
  EXPECT_NEAR(mixer->CurrentReverb().Level, 0.25f, 0.01f);
  // An unknown snapshot must leave the running transition alone, which still reaches 0.5
  // afterwards.
  mixer->TransitionTo("No such room", 0);
  Game.Run(0.5s);
  EXPECT_EQ(mixer->CurrentReverb().Level, 0.5f);
  EXPECT_LT(tail_in("BGM"), Silence) << "the music has no reverb send";
  EXPECT_GT(tail_in("SE"), 10 * Silence);
}

TEST_F(AudioSourceTest, PlaysOgg) {
  SF_INFO info{.samplerate = 16000, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  SNDFILE* const file = sf_open((Folder.Path() / "Tone.ogg").c_str(), SFM_WRITE, &info);
  std::vector<float> tone;
  // 8000 samples at 16000 a second last 0.5 s, the length expected below.
  for (float i = 0; i < 8000; ++i) tone.push_back(0.2f * std::sin(i / 4));
  sf_write_float(file, tone.data(), std::ssize(tone));
  // Closing writes out the rest of the file, so it has to come before the clip is loaded.
  sf_close(file);

  OpenEars();
  Source->SetClip(Load<AudioClip>("Tone.ogg"));
  EXPECT_FLOAT_EQ(Source->Clip()->Length(), 0.5f);
  Source->Play();
  EXPECT_GT(Listen(Game).Both(), 0.02f);
}

TEST_F(AudioSourceTest, ABadFileIsAContentErrorAndPlaysNothing) {
  OpenEars();
  // These are no sound at all, a sound without samples, a file cut off after 30 bytes, and one
  // with three channels. Each is reported once under its file name.
  const std::pair<std::string, std::string> files[] = {{"Text.wav", "not a sound"},
                                                       {"Empty.wav", NoiseFile(0)},
                                                       {"Cut.wav", NoiseFile(1).substr(0, 30)},
                                                       {"Three.wav", NoiseFile(1, {1, 1, 1})}};
  for (const auto& [name, bytes] : files) {
    UseClip(name, bytes);
    Source->Play();
    EXPECT_FALSE(Source->IsPlaying()) << name;
    EXPECT_EQ(Game.Log().Take(name), 1) << name;
  }

  // One that goes missing between its loading and its decoding keeps its timing.
  UseClip("Gone.wav", NoiseFile(1));
  // The file may go only after the clip is loaded, so that its length is known while the samples
  // can no longer be read. The source then plays silence and still counts as playing.
  std::filesystem::remove(Folder.Path() / "Gone.wav");
  Source->Play();
  EXPECT_LT(Listen(Game).Both(), Silence);
  EXPECT_TRUE(Source->IsPlaying());
  EXPECT_EQ(Game.Log().Take("Gone.wav"), 1);
}

}  // namespace
}  // namespace engine
