/*
 * Writes short movies whose colours tell the time, plays them through a VideoPlayer and reads the
 * time back from the pixels of its target texture. Film() makes the file and sets it as the clip,
 * then Prepare() or Play() starts work that is answered only in later game steps, so the tests
 * must run the game before they look. Further tests cover sound, damaged files, a stop or
 * destruction before the answer, and PictureReader used directly, without a player.
 */
#include "engine/video/video_player.h"

extern "C" {
#include <libavutil/cpu.h>
}

#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/audio_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/video/picture_reader.h"
#include "media/movies/movie_writer.h"
#include "media/synth/instruments.h"
#include "support/folders.h"
#include "support/hearing.h"
#include "support/pictures.h"

namespace engine {
namespace {

using namespace test;

class VideoPlayerTest : public testing::Test {
 protected:
  VideoPlayerTest() {
    Game.Load("[{name: Screen, components: [{VideoPlayer: {soundGroup: BGM}}]}]");
    Player = Game.Find<VideoPlayer>("Screen");
    Player->SetTargetTexture(
        std::make_shared<RenderTexture>(RenderTextureDescriptor{.Width = 30, .Height = 20}));
  }

  /// Two seconds whose red level is 100 times the time. The lower half is also blue.
  std::filesystem::path Film(const std::string& name, int width = 64, int height = 48,
                             const media::Wave& sound = {}) {
    // One buffer serves every frame, so the returned span holds a frame only until the next call
    // of paint. Its alpha stays 0, while the tests expect 255 from the decoded picture.
    std::vector<uint8_t> pixels(static_cast<size_t>(4 * width * height));
    const auto paint = [&](float time) {
      for (size_t i = 0; i < pixels.size(); i += 4) {
        // Red reaches at most 200 at two seconds, which still fits a byte.
        pixels[i] = static_cast<uint8_t>(100 * time);
        pixels[i + 2] = i < pixels.size() / 2 ? 0 : 200;
      }
      return std::span<const uint8_t>(pixels);
    };
    media::WriteMovie(Folder.Path() / name,
                      {.Width = width, .Height = height, .Seconds = 2, .Paint = paint, .Sound = sound});
    // The clip is set while the file is still whole. Tests that damage the file do so after this
    // and before Play().
    Player->SetClip(Load<VideoClip>(name));
    return Folder.Path() / name;
  }

  const auto& Pixels() const { return Player->TargetTexture()->Image()->Pixels; }
  // Takes the red of the top left pixel, one level being 0.01 s. The texture must already have an
  // image, which it lacks until a frame arrives.
  float ShownTime() const { return Pixels().front() / 100.0f; }

  // Must stay above Game, whose constructor takes this folder's path; members are built in this
  // order and destroyed in reverse.
  TemporaryFolder Folder;
  TestGame Game{1, Folder.Path()};
  Ref<VideoPlayer> Player;
};

TEST_F(VideoPlayerTest, ShowsEachFormatOnTimeUprightAndToItsLastFrame) {
  for (const char* name : {"Movie.mp4", "Movie.webm"}) {
    SCOPED_TRACE(name);
    Film(name);
    Player->Prepare();
    // Prepare() only asks for the movie, and the answer needs game steps, so nothing may be ready
    // yet.
    EXPECT_FALSE(Player->IsPrepared());
    Game.Run(0.5s);
    ASSERT_TRUE(Player->IsPrepared());
    EXPECT_NEAR(Player->Length(), 2, 0.05);

    Player->Play();
    Game.Run(1s);
    EXPECT_NEAR(ShownTime(), 1, 0.08f);
    ASSERT_EQ(Pixels().size(), 30u * 20 * 4);
    // Index 2 is the blue of the first pixel, and end()[-2] the blue of the last. A picture shown
    // upside down would swap 0 and 200.
    EXPECT_LT(Pixels()[2], 10);
    EXPECT_NEAR(Pixels().end()[-2], 200, 10);
    EXPECT_EQ(Pixels().back(), 255);

    Game.Run(1.1s);
    // The clock has passed the end at 2 s, but the last frame starts a little earlier, so the held
    // picture reads between 1.925 and 1.995.
    EXPECT_NEAR(ShownTime(), 1.96f, 0.035f);
    Player->Play();
    EXPECT_FALSE(Player->IsPlaying()) << "lifting a pause must not replay a movie that has ended";
  }
}

TEST_F(VideoPlayerTest, ItsFramesReachAScreenThatShowsItsTexture) {
  Game.Load("[{name: Display, components: [MeshRenderer: {mesh: Quad, material: Materials/Unlit}]}]");
  Game.Find<MeshRenderer>("Display")->EditPropertyBlock().SetTexture("_MainTex", Player->TargetTexture());
  Film("Movie.mp4");
  Player->Play();
  for (float time : {0.5f, 1.0f, 1.5f}) {
    Game.Run(0.5s);
    const Picture picture = TakePicture("video_frame", {0, 0, -1}, {}, {.Width = 96, .Height = 96});
    // Picture colours run from 0 to 1, so R * 255 / 100 gives seconds: R of 0.39 is about 1 s.
    EXPECT_NEAR(picture.At({0, 0.3f, 0}).R * 2.55f, time, 0.1f);
    EXPECT_GT(picture.At({0, -0.3f, 0}).B, picture.At({0, 0.3f, 0}).B + 0.5f);
  }
}

TEST_F(VideoPlayerTest, APauseHoldsPictureAndSoundAndBothGoOnInStep) {
  OpenEars();
  const auto mixer = Global<AudioSystem>().LoadMixer("Sound/PC");
  // A tone from 0.5 s to 1.5 s.
  Film("Movie.mp4", 64, 48, media::Wave().Add(media::Hum(440, 1), 0.5f, 0.2f));
  Player->Play();
  EXPECT_LT(Listen(Game, 0.4s).Both(), 0.001f);
  Game.Run(0.1s);
  const Loudness tone = Listen(Game, 0.1s);
  EXPECT_GT(tone.Both(), 0.05f);

  Player->Pause();
  const float held = ShownTime();
  // Three seconds outlast the rest of the movie. If either picture or sound ran on, the tone would
  // be heard here or the held frame would change.
  EXPECT_LT(Listen(Game, 3s).Both(), 0.001f);
  EXPECT_EQ(ShownTime(), held);

  mixer->SetVolume("BGMVolume", -6);
  Player->Play();
  // Compares with the same tone as heard before the pause, so only the mixer's change of -6 dB may
  // separate the two. It applies because the player's soundGroup is BGM.
  EXPECT_NEAR(Decibels(Listen(Game, 0.7s), tone), -6, 0.5f);
  Game.Run(0.1s);
  EXPECT_NEAR(ShownTime(), 1.5f, 0.08f);
  EXPECT_LT(Listen(Game).Both(), 0.001f);
}

TEST_F(VideoPlayerTest, AnUnreadableMovieFailsAndTheNextOnePlays) {
  const std::function<void(const std::filesystem::path&)> damages[] = {
      [](const auto& file) { std::filesystem::remove(file); },
      [](const auto& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); },
      [](const auto& file) { std::filesystem::resize_file(file, 0); },
      [](const auto& file) { std::ofstream(file) << NoiseFile(1); },
  };
  for (const auto& damage : damages) {
    // Film() writes a whole movie again in each round, so one kind of damage never adds to
    // another.
    damage(Film("Bad.mp4"));
    Player->Play();
    Game.Step(2);
    EXPECT_TRUE(Player->HasFailed());
    EXPECT_FALSE(Player->IsPrepared() || Player->IsPlaying());
    EXPECT_EQ(Game.Log().Take("cannot play this movie"), 1);
  }
  Player->SetClip(nullptr);
  Player->Prepare();
  // With no clip there is nothing to wait for: the failure shows at once, without a game step.
  EXPECT_TRUE(Player->HasFailed());

  Film("Good.mp4");
  Player->Play();
  Game.Run(0.5s);
  // Also shows that a new clip clears the failure left by the null one.
  EXPECT_FALSE(Player->HasFailed());
  EXPECT_NEAR(ShownTime(), 0.5f, 0.1f);
}

TEST_F(VideoPlayerTest, AMovieThatBreaksOffStillEnds) {
  const auto file = Film("Cut.webm");
  std::filesystem::resize_file(file, std::filesystem::file_size(file) * 3 / 4);
  Player->Play();
  // The limit of 3 s exceeds the movie's full length of 2, so a player waiting for the lost
  // quarter would make this fail.
  EXPECT_TRUE(Game.RunUntil([&] { return !Player->IsPlaying(); }, 3s));
  // The count is ignored: the cut may be reported or not, as long as playing ends.
  Game.Log().Take("cannot play this movie");
}

TEST_F(VideoPlayerTest, DropsAnAnswerThatComesAfterAStopOrItsDestruction) {
  Film("Movie.mp4");
  Player->Play();
  // Comes before any game step, so the answer to Play() finds a player that no longer wants it and
  // must leave the texture without an image.
  Player->Stop();
  Game.Step(3);
  EXPECT_FALSE(Player->IsPrepared());
  EXPECT_EQ(Player->TargetTexture()->Image(), nullptr);

  const auto texture = Player->TargetTexture();
  Player->Play();
  Player->Destroy();
  Game.Step(3);
  EXPECT_FALSE(Player);
  EXPECT_TRUE(Game.Log().Complaints().empty());
}

// The scaler stores whole vectors at the alignment that it asks for, row by row: on a 32-bit ARM machine a
// store that misses it stops the game.
TEST_F(VideoPlayerTest, AFrameIsScaledAtTheAlignmentThatTheScalerAsksForAtAnyWidth) {
  // The largest alignment that FFmpeg may need on this processor, so the requirement varies with
  // the machine.
  const size_t alignment = av_cpu_max_align();
  const auto file = Film("Movie.mp4");
  // The movie's own size (the scaler's fastest path), smaller, and rows that no vector fits.
  for (const auto [width, height] : {std::pair(64, 48), {30, 20}, {33, 19}}) {
    PictureReader reader(file);
    ImageData image{.Width = width, .Height = height};
    for (const double time : {0.0, 0.5, 1.0}) {
      // Reads into the same image at each time, so a reused buffer is checked as well as a new
      // one. due is the time of the frame delivered, which may differ from the time asked for, so
      // red is compared with due.
      const std::optional<double> due = reader.Read(time, image);
      ASSERT_TRUE(due);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(image.Pixels.data()) % alignment, 0u) << width;
      ASSERT_EQ(image.Pixels.size(), size_t{4} * width * height);
      int32_t wrong = 0;
      for (int32_t y = 0; y < height; ++y) {
        // Only the top and bottom quarters are checked for blue, because scaling blurs the border
        // between the halves. At height 19 these are rows 0 to 3 and 15 to 18.
        const bool is_blue = y >= height - height / 4, is_clear = y < height / 4;
        for (int32_t x = 0; x < width; ++x) {
          const uint8_t* const pixel = &image.Pixels[4 * static_cast<size_t>(y * width + x)];
          wrong += std::abs(pixel[0] - 100 * *due) > 6 || (is_blue && pixel[2] < 190) ||
                   (is_clear && pixel[2] > 10) || pixel[3] != 255;
        }
      }
      EXPECT_EQ(wrong, 0) << width << "x" << height << " at " << *due << " s";
    }
  }
}

TEST_F(VideoPlayerTest, A720pMovieKeepsTime) {
  Player->SetTargetTexture(
      std::make_shared<RenderTexture>(RenderTextureDescriptor{.Width = 1280, .Height = 720}));
  Film("Large.mp4", 1280, 720);
  Player->Play();
  // The world runs at 72 frames a second, so 72 steps are one second.
  Game.Step(72);
  EXPECT_NEAR(ShownTime(), 1, 0.1f);
}

TEST_F(VideoPlayerTest, TheSampleHasEveryMovieThatTheGameAsksFor) {
  for (const char* name :
       {"intro", "loopmovie1", "trueend1", "gameover1", "gameover2", "gameover3", "credit1"}) {
    Player->SetClip(Load<VideoClip>(Format("StreamingAssets/Android/movies/{0}.mp4", name)));
    Player->Prepare();
    Game.Step();
    EXPECT_GT(Player->Length(), 3) << name;
  }
}

}  // namespace
}  // namespace engine
