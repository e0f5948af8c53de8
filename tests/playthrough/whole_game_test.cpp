/*
 * Plays the game to its end in two sittings, each with a TestGame of its own, and gathers the
 * route, the world's states and the saves in one Outcome. Both sittings share a save folder, so
 * the second can start from what the first has stored. A watcher called in the frame loop can take
 * pictures meanwhile. Both tests hold a photographed run to a fixed route and set of places; the
 * second also repeats it without pictures and compares the two outcomes.
 */
#include <iostream>

#include "engine/fsm/level_fsm.h"
#include "game/frame/save/save_data_manager.h"
#include "playthrough/photographer.h"
#include "support/boot.h"
#include "support/folders.h"
#include "support/sanitizers.h"
#include "support/walkthrough/playthrough.h"
#include "support/walkthrough/route.h"

namespace test {
namespace {

using testing::ElementsAre;
using Watcher = std::function<void(TestGame&)>;

// Route and States grow over both sittings, while System and Slot are overwritten, so they hold
// the saves as the second sitting left them.
struct Outcome {
  std::vector<std::string> Route;
  /// The world as each area was left, and at the end.
  std::vector<std::string> States;
  game::SystemData System;
  std::optional<game::UserData> Slot;
};

/// A line for each object, with its exact pose, and for each state machine.
void RecordWorld(TestGame& game, std::vector<std::string>& lines) {
  // The frame number makes two runs differ here even if they reach the same poses at different
  // times.
  lines.push_back(engine::Format("frame {0}", engine::Time::FrameCount()));
  for (engine::Object* root : game.World().Roots()) {
    root->Walk(
        [&lines](engine::Object& object) {
          lines.push_back(
              engine::Format("{0} at {1} towards {2}", object.Path(), object.Position(), object.Forward()));
        },
        engine::Search::ActiveOnly);
  }
  // Poses alone would not show that a state machine had gone another way.
  for (const auto& machine : game.World().FindComponents<engine::LevelFsm>()) {
    lines.push_back(engine::Format("{0} in {1}", machine->Owner().Path(), machine->ActiveStateName()));
  }
}

void PlaySitting(const std::function<void(TestGame&)>& play, const TemporaryFolder& store,
                 const Watcher& watcher, Outcome& outcome) {
  TestGame game;
  UseStore(game, store.Path());
  // `last` lives as long as the watcher and starts empty in each sitting, so a sitting's first
  // area enters the route even if the one before ended there.
  game.Watch([&, last = std::string()]() mutable {
    if (watcher) watcher(game);
    const std::string area = Whereabouts();
    if (std::exchange(last, area) == area) return;
    // Going from "Hall" to "" records the world; going on from "" to "Gallery" adds "Gallery" to
    // the route.
    if (area.empty()) return RecordWorld(game, outcome.States);
    outcome.Route.push_back(area);
  });
  play(game);

  // The end of a sitting need not be a change of area, so the last state is recorded here.
  RecordWorld(game, outcome.States);
  outcome.System = game::SaveDataManager::Instance()->GetSystemData();
  outcome.Slot = game::SaveDataManager::Instance()->UserDataSlots().front();
  game.Log().Take("FSM変数からLoopBGMIDが見つかりません");  // only the loop's movie names its music
  EXPECT_THAT(game.Log().Complaints(), testing::IsEmpty());
}

Outcome PlayWholeGame(size_t language, const Watcher& watcher = nullptr) {
  // The folder outlives both games, while each game is gone before the next one starts.
  const TemporaryFolder store;
  Outcome outcome;
  PlaySitting([language](TestGame& game) { PlayFirstSitting(game, language); }, store, watcher, outcome);
  PlaySitting(PlaySecondSitting, store, watcher, outcome);
  return outcome;
}

/// Plays with a photographer, telling each area as it is reached.
Outcome PlayAndPhotograph(size_t language, const std::string& album) {
  // One photographer serves both sittings, so its numbers run on and a sight taken in the first is
  // not taken again in the second.
  Photographer photographer(album);
  Outcome outcome = PlayWholeGame(language, [&, last = std::string()](TestGame& game) mutable {
    photographer.Watch(game);
    const std::string area = Whereabouts();
    if (std::exchange(last, area) != area && !area.empty()) std::cout << "Reached " << area << std::endl;
  });
  std::cout << engine::Format("{0} pictures are in {1}\n", photographer.Count(),
                              photographer.Folder().string());

  EXPECT_THAT(outcome.Route, ElementsAre("Main", "Hall", "GameOver", "Hall", "Gallery", "Workshop", "Main",
                                         "Workshop", "Stage", "Parlour", "Garden", "Credits", "Main"));
  // Further places may have pictures too; these are the ones that must.
  EXPECT_THAT(photographer.Places(),
              testing::IsSupersetOf({"Logo", "Language", "Calibration", "MonitorRoom", "Title",
                                     "Instructions", "Options", "StartGame", "Hall", "GameOver", "Gallery",
                                     "Workshop", "Stage", "Parlour", "Garden"}));
  EXPECT_EQ(outcome.System.RecentlyClearedTE, "Garden");
  EXPECT_THAT(outcome.System.TrophyProgressList(),
              testing::AllOf(testing::SizeIs(5),
                             testing::Each(testing::Field(&game::TrophyProgress::IsCompleted, true))));
  return outcome;
}

// ./play runs this one where there is no display.
TEST(WholeGame, IsPlayedToTheEndInEnglish) {
  EXPECT_EQ(PlayAndPhotograph(0, "english").System.Language, "en");
}

TEST(WholeGame, EndsTheSameWithOneSeedWhetherOrNotItIsDrawn) {
  if (IsSanitized) GTEST_SKIP() << "the run in English has been through the same code";
  const Outcome drawn = PlayAndPhotograph(1, "japanese");
  // The same language and the same default seed, but no watcher, so any difference comes from
  // taking pictures.
  const Outcome unseen = PlayWholeGame(1);
  EXPECT_EQ(drawn.System.Language, "ja");
  EXPECT_EQ(drawn.System, unseen.System);
  EXPECT_EQ(drawn.Slot, unseen.Slot);
  // Equal sizes keep the index below within both lists.
  ASSERT_EQ(drawn.States.size(), unseen.States.size());
  // Stops at the first line that differs, since the lines after it would mostly differ as a
  // result.
  for (size_t i = 0; i < drawn.States.size(); ++i)
    ASSERT_EQ(drawn.States[i], unseen.States[i]) << "line " << i;
}

}  // namespace
}  // namespace test
