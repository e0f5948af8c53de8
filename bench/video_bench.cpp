#include <benchmark/benchmark.h>

#include "engine/render/mesh_renderer.h"
#include "engine/video/video_player.h"
#include "media/movies/movie_writer.h"
#include "support/folders.h"
#include "support/pictures.h"
#include "support/test_game.h"

namespace {

using namespace engine;

constexpr int Width = 1280, Height = 720;

/// A grey and silent movie of three seconds, "Movie.mp4".
void WriteMovie(const std::filesystem::path& folder) {
  const std::vector<uint8_t> grey(size_t{4} * Width * Height, 128);
  const media::Wave silence;
  media::WriteMovie(folder / "Movie.mp4", {.Width = Width,
                                           .Height = Height,
                                           .Seconds = 3,
                                           .Paint = [&grey](float) { return std::span(grey); },
                                           .Sound = silence});
}

/// A frame of the world while a 720p movie plays. The CPU column is the main thread's; the time column also
/// holds the wait for the decoder, which a test world makes and the game does not. The texture's upload is
/// not in it: Video/Show720p has that.
void Play720p(benchmark::State& state) {
  const test::TemporaryFolder folder;
  WriteMovie(folder.Path());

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

/// The same with a screen that shows the movie, drawn into a small window each frame, so that the texture's
/// upload to the GPU is in the main thread's column. The driver is the software one of the tests, not a
/// headset's: the figure is an upper bound for the upload rather than a headset's cost. Argument 0 holds the
/// movie still (a drawn frame with no new picture), 1 plays it.
void Show720p(benchmark::State& state) {
  const test::TemporaryFolder folder;
  WriteMovie(folder.Path());

  test::TestGame game(1, folder.Path());
  game.Load(R"(
- {name: Eye, position: [0, 0, -1], components: [Camera]}
- {name: Screen, scale: [1.6, 0.9, 1], components: [VideoPlayer, MeshRenderer: {mesh: Quad, material: Materials/Unlit, shadows: Off}]}
)");
  const auto player = game.Find<VideoPlayer>("Screen");
  const auto texture =
      std::make_shared<RenderTexture>(RenderTextureDescriptor{.Width = Width, .Height = Height});
  player->SetTargetTexture(texture);
  game.Find<MeshRenderer>("Screen")->EditPropertyBlock().SetTexture("_MainTex", texture);
  player->SetClip(Load<VideoClip>("Movie.mp4"));
  player->Play();
  game.Step(2);
  test::DrawAsWindow(64, 36);
  if (state.range(0) == 0) player->Pause();
  for (auto _ : state) {
    game.Step();
    test::DrawAsWindow(64, 36);
  }
  if (state.range(0) == 1 && !player->IsPlaying()) state.SkipWithError("the movie did not play");
}
BENCHMARK(Show720p)
    ->Name("Video/Show720p")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(2 * Time::FramesPerSecond)
    ->Unit(benchmark::kMillisecond);

}  // namespace
