#include "support/boot.h"
#include "support/folders.h"
#include "support/walkthrough/playthrough.h"
#include "support/walkthrough/route.h"

namespace test {
namespace {

TEST(WholeGame, IsPlayedFromAFirstStartToTheCredits) {
  const TemporaryFolder store;
  std::vector<std::string> route;
  for (const bool is_first : {true, false}) {
    TestGame game;
    UseStore(game, store.Path());
    game.Watch([&route, last = std::string()]() mutable {
      const std::string area = Whereabouts();
      if (std::exchange(last, area) != area && !area.empty()) route.push_back(area);
    });
    is_first ? PlayFirstSitting(game) : PlaySecondSitting(game);
    game.Log().Take("FSM変数からLoopBGMIDが見つかりません");  // the true end's movie brings its own music
    EXPECT_THAT(game.Log().Complaints(), testing::IsEmpty());
  }
  EXPECT_THAT(route, testing::ElementsAre("Main", "Hall", "GameOver", "Hall", "Gallery", "Workshop", "Main",
                                          "Workshop", "Stage", "Parlour", "Garden", "Credits", "Main"));
}

}  // namespace
}  // namespace test
