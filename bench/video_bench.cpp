#include <benchmark/benchmark.h>

#include "engine/video/video_player.h"
#include "media/movies/movie_writer.h"
#include "support/folders.h"
#include "support/test_game.h"

namespace {

using namespace engine;

/// A frame of the world while a 720p movie plays. The CPU column is the main thread's; the time column also
/// holds the wait for the decoder, which a test world makes and the game does not. The texture's upload is
/// not in it.
void Play720p(benchmark::State& state) {
  constexpr int Width = 1280, Height = 720;
  const test::TemporaryFolder folder;
  const std::vector<uint8_t> grey(size_t{4} * Width * Height, 128);
  const media::Wave silence;
  media::WriteMovie(folder.Path() / "Movie.mp4", {.Width = Width,
                                                  .Height = Height,
                                                  .Seconds = 3,
                                                  .Paint = [&grey](float) { return std::span(grey); },
                                                  .Sound = silence});

  test::TestGame game(1, folder.Path());
  const auto player = game.Load("[{name: Screen, components: [VideoPlayer]}]").Find<VideoPlayer>("Screen");
  player->SetTargetTexture(
      std::make_shared<RenderTexture>(RenderTextureDescriptor{.Width = Width, .Height = Height}));
  player->SetClip(Load<VideoClip>("Movie.mp4"));
  player->Play();
  for (auto _ : state) game.Step();
  if (!player->IsPlaying()) state.SkipWithError("the movie did not play");
}
BENCHMARK(Play720p)
    ->Name("Video/Play720p")
    ->Iterations(2 * Time::FramesPerSecond)
    ->Unit(benchmark::kMillisecond);

}  // namespace
