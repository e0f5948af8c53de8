// For a long run: playthrough_tests --gtest_filter='*RandomPlay*' --gtest_repeat=50 --gtest_random_seed=1000
// Each repeat takes the next seed, and a seed that has failed fails again as --gtest_random_seed.

#include "support/random_player.h"

#include <iostream>
#include <map>

#include "support/boot.h"
#include "support/pictures.h"
#include "support/walkthrough/going_on.h"

namespace test {
namespace {

namespace Time = engine::Time;

uint32_t NextSeed(const std::string& area) {
  static std::map<std::string, uint32_t> repeats;
  return GTEST_FLAG_GET(random_seed) + repeats[area]++;
}

/// By itself the random player seldom gets far, so half of the time it meddles while the scripted player
/// plays.
void PlayStretch(TestGame& game, RandomPlayer& player) {
  const bool is_alone = player.Chance(0.5f);
  const Duration mean_rest(player.Range(0.2f, is_alone ? 4 : 6));
  const double end = Time::UnscaledNow() + player.Range(2, 180);
  game.Watch([&] {
    if (Time::UnscaledNow() < end) player.Step(mean_rest);
    if (player.Chance(0.01f)) MeasureFrame();  // all of drawing but the driver
  });
  while (Time::UnscaledNow() < end) {
    if (is_alone) {
      game.Step();
    } else {
      MakeNextMove(game);
    }
  }
  game.Watch(nullptr);
}

class RandomPlay : public testing::TestWithParam<std::string> {};

TEST_P(RandomPlay, LeavesNoStateFromWhichTheScriptedPlayerCannotGoOn) {
  constexpr int Stretches = 2;
  const std::string& area = GetParam();
  const uint32_t seed = NextSeed(area);
  std::cout << area << ", seed " << seed << std::endl;
  TestGame game(seed);
  area == "Main" ? Boot(game) : StartIn(game, area);

  double random_time = 0;
  for (int stretch = 0; stretch < Stretches; ++stretch) {
    RandomPlayer player(game, std::hash<std::string>()(engine::Format("{0} {1} {2}", area, seed, stretch)));
    const double start = Time::UnscaledNow();
    PlayStretch(game, player);
    random_time += Time::UnscaledNow() - start;
    GoOn(game);
  }
  game.Log().Take("ポインタが既に消えた");  // she gives up following a beam that has gone
  // Sent at random round a corner, her root motion can cut it by a little more than the floor sample's reach;
  // she then keeps her floor height for that frame.
  game.Log().Take("BaseOffset計算をスキップする");
  // Only the loop's movie names its music, and random play may reach another, as a game over's.
  game.Log().Take("FSM変数からLoopBGMIDが見つかりません");
  EXPECT_THAT(game.Log().Complaints(), testing::IsEmpty());
  std::cout << engine::Format("played {0:.0f} s, {1:.0f} s of them at random\n", Time::UnscaledNow(),
                              random_time);
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay,
                         testing::Values("Main", "Hall", "Gallery", "Workshop", "Stage", "Parlour", "Garden"),
                         [](const auto& test) { return test.param; });

}  // namespace
}  // namespace test
