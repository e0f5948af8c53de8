/*
 * Asks the area table directly where exits lead, which movie comes next and what a saved position
 * is called, without changing areas. The answers depend on two things: the table, which is read
 * when the game starts, and the current save slot, whose records the tests edit between questions.
 * Questions that cannot be answered give an empty result or a fallback and say why in the log.
 */
#include "game/flow/small_areas.h"

namespace game {
namespace {

using namespace test;

// Turns an empty result into a text that can be compared like any area's name.
std::string NextArea(std::string_view area, int32_t exit_no) {
  const auto next = SmallAreas::Manager().GetAreaManager()->GetNextAreaInfo(area, exit_no);
  return next ? next->AreaName : "(none)";
}

TEST(AreaTable, AnExitThatLeadsNowhereSaysWhyExactlyOnce) {
  SmallAreas game;
  StartIn(game, "Fork");
  EXPECT_EQ(game.Log().Take(SmallAreas::NowhereError), 1) << "said with its place once the table is read";
  const std::tuple<const char*, int32_t, const char*> cases[] = {
      {"Attic", 0, "[GetNextAreaInfo] Atticは存在しません"},
      {"Fork", 5, "[GetNextAreaInfo] Forkに出口番号5は存在しません"},
      {"Fork", -1, "[GetNextAreaInfo] Forkに出口番号-1は存在しません"},
      {"Cellar", 1, "[GetNextAreaInfo] Cellarに出口番号1は存在しません"},
      {"Fork", 4, "[GetNextAreaInfo] NeverMetの中に条件に見合うエリアが存在しません"},
      {"Fork", 1, "[GetNextAreaInfo] Fork-1に指定されたNowhereは存在しません"}};
  for (const auto& [area, exit_no, message] : cases) {
    // Cleared for each case, so that ElementsAre proves one complaint per question and none
    // besides.
    game.Log().Clear();
    EXPECT_EQ(NextArea(area, exit_no), "(none)");
    EXPECT_THAT(game.Log().Complaints(), testing::ElementsAre(message));
  }
}

TEST(AreaTable, AGroupTakesItsFirstBranchWhoseConditionsAllHold) {
  SmallAreas game;
  StartIn(game, "Fork");
  // The first branch needs a clear of Cellar, which is missing, so the group falls through to
  // Porch. With Cellar cleared and End lost once, all its conditions hold and End is chosen;
  // clearing End breaks one of them again.
  EXPECT_EQ(NextArea("Fork", 3), "Porch");
  EXPECT_EQ(game.Log().Count("[GameProgressChecker]"), 1) << "the second condition is not asked";
  EXPECT_TRUE(game.Log().Has("条件[Clear] パラメータ[Cellar]の結果＝[False]"));
  game.Slot().IncClearCount("Cellar");
  game.Slot().IncGameOverCount("End");
  EXPECT_EQ(NextArea("Fork", 3), "End");
  game.Slot().IncClearCount("End");
  EXPECT_EQ(NextArea("Fork", 3), "Porch");
}

TEST(AreaTable, ConditionsReadTheSlotOrAnEmptyRecord) {
  using enum GameProgressChecker::ConditionType;
  const auto holds = [](GameProgressChecker::ConditionType type, const std::optional<std::string>& param) {
    GameProgressChecker checker;
    checker.Type = type;
    checker.Param = param;
    return checker.CheckCondition();
  };
  SmallAreas game;
  StartIn(game, "Fork");
  game.Slot().LoopCount = -3;
  game.Slot().RecentlyClearedTE = "";
  EXPECT_TRUE(holds(LoopCount, "-3"));
  // In C++ -3 % 2 is -1, so an odd negative count matches neither 1 nor 0.
  EXPECT_FALSE(holds(LoopCountMod2, "1") || holds(LoopCountMod2, "0"));
  // An empty text and no text are different values: each matches itself and not the other.
  EXPECT_TRUE(holds(TERecentClear, "") && holds(TE03RecentClear, std::nullopt));
  EXPECT_FALSE(holds(TERecentClear, std::nullopt) || holds(TE03RecentClear, ""));

  SaveDataManager::Instance()->ResetCurrentSlotIndex();
  // With no slot the conditions see a record with no clears and a loop count of 0, and 0 % 2 is 0.
  EXPECT_TRUE(holds(NotClear, "Fork") && holds(LoopCountMod2, "0"));

  GameProgressChecker garbled;
  garbled.Type = LoopCount;
  garbled.Param = "0x";
  // The same checker is asked twice, and the unreadable number may be complained about just once.
  EXPECT_FALSE(garbled.CheckCondition() || garbled.CheckCondition());
  EXPECT_EQ(game.Log().Count("is not an integer"), 1);
}

TEST(AreaTable, MoviesAreNumberedByAreasThatAreStillInTheTable) {
  SmallAreas game;
  StartIn(game, "Fork");
  game.Do("GetGameOverVideoName: $Text");
  EXPECT_EQ(*game.Machine->Variables().Find<std::string>("Text"), "gameover1");
  EXPECT_TRUE(game.Log().Has("ゲームオーバーの回数が不正です"));

  game.Slot().AreaRecords = {
      {"", {1, 1}}, {"Attic", {1, 1}}, {"Fork", {1, 5}}, {"End", {3, 0}}, {"Chapter2_TE03b", {0, 1}}};
  game.Do("GetGameOverVideoName: $Text");
  EXPECT_EQ(*game.Machine->Variables().Find<std::string>("Text"), "gameover2");
  EXPECT_EQ(game.Manager().GetAreaManager()->CalcExitDemoAreaCount(AreaSO::DemoType::TrueEndLoop), 1);
}

TEST(AreaTable, APositionIsNamedAfterItsOpenExitsOnlyAtARealBranch) {
  SmallAreas game;
  StartIn(game, "Fork");
  const auto name = [](const SavedString& area, const std::vector<int32_t>& exits) {
    return UserData::AreaInfo{area, exits}.AssetName();
  };
  EXPECT_EQ(name("Fork", {0}), "Fork");
  EXPECT_EQ(name("Fork", {0, 2}), "Fork-Cellar+Porch");
  // Exit -1 is written as NIL, 3 by the name of its group without resolving it, and 7, which Fork
  // does not have, as nothing after the plus sign. An area missing from the table keeps its bare
  // name.
  EXPECT_EQ(name("Fork", {-1, 3, 7}), "Fork-NIL+ByProgress+");
  EXPECT_EQ(name("Attic", {-1, 0}), "Attic");
  EXPECT_EQ(name(std::nullopt, {}), "");
}

}  // namespace
}  // namespace game
