/*
 * Feeds game events to TrophyManager and checks three things: the progress it keeps, whether it
 * stores the system record, and what the achievements service then reports as unlocked. The
 * fixture supplies a small trophy table, and each test calls Start before its first event. Report
 * sends one event and tells whether it was stored, while Unlocked lets frames pass and asks the
 * service about each trophy. Tests that need a store on disk open it before Start.
 */
#include "engine/storage/key_value_store.h"
#include "game/frame/save/save_data_manager.h"
#include "game/frame/trophies/trophy_manager.h"
#include "game/frame/trophies/trophy_utils.h"
#include "game/frame/trophies/xbox_api_manager.h"
#include "support/folders.h"
#include "support/full_disk.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace test;
using enum TrophyType;
using testing::ElementsAre;
using testing::IsEmpty;

class Trophies : public testing::Test {
 protected:
  // The argument is the name put into the manager's table field; "null" leaves it without a table.
  void Start(const std::string& table = "Trophies") {
    // The order of rows matters. Summit stands before Both, which it counts, so one pass down the
    // table would miss it, and it also names itself, which makes a cycle. The row without Id
    // shares the condition n with the row before it.
    Game_.Provide("Trophies", R"(
TrophySettingSO:
  - {Id: Door, Type: AreaClear, ConditionIds: [Hall], ConditionCount: 1}
  - {Id: TwoOfThree, Type: Condition, ConditionIds: [a, b, c], ConditionCount: 2}
  - {Id: Summit, Type: TrophyCount, ConditionIds: [Both, Summit], ConditionCount: 1}
  - {Id: Both, Type: TrophyCount, ConditionIds: [Door, TwoOfThree], ConditionCount: 2}
  - {Id: Doubled, Type: GameOver, ConditionIds: [x, x, y], ConditionCount: 2}
  - {Id: BeforeNameless, Type: Condition, ConditionIds: [n, m], ConditionCount: 2}
  - {Type: Condition, ConditionIds: [n], ConditionCount: 1}
)");
    Game_.Load(
        "- components: [SaveDataManager: {Key: sixteen-byte-key, IV: sixteen-byte-iv!},\n"
        "               TrophyManager: {_TrophySettingSO: " +
        table + "}]");
  }

  static engine::KeyValueStore& Store() { return engine::Global<engine::KeyValueStore>(); }

  /// True when the event stored the system record.
  static bool Report(TrophyType type, const std::string& condition_id) {
    // Deleting the key first makes HasKey speak for this event alone. The progress in memory
    // stays, so a repeated condition is still recognised.
    Store().DeleteKey("SystemData");
    TrophyManager::Instance()->UpdateTrophyProgress({type, condition_id});
    return Store().HasKey("SystemData");
  }

  static std::vector<std::string> Ids(const TrophyManager::Rows& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row.Id);
    return ids;
  }

  /// According to the achievements service.
  std::vector<std::string> Unlocked() {
    // Gives unlocks that were requested just before two frames to arrive.
    Game_.Step(2);
    std::vector<std::string> ids;
    for (const auto& row : TrophyManager::Instance()->GetTrophyList()) {
      // The answer comes during the Step below, after the loop has ended. The id is therefore
      // copied into the callback, while the list may be held by reference because it outlives that
      // Step.
      TrophyUtils::IsTrophyUnlocked(row, [&ids, id = row.Id](bool, bool is_unlocked) {
        if (is_unlocked) ids.push_back(id);
      });
    }
    EXPECT_THAT(ids, IsEmpty()) << "the service answers in a later frame";
    Game_.Step();
    return ids;
  }

  TemporaryFolder Folder_;
  TestGame Game_;
};

TEST_F(Trophies, CountDistinctConditionsAndCascadeIntoTheTrophiesThatCountThem) {
  Start();
  EXPECT_FALSE(Report(Condition, "unlisted"));
  // The condition id is listed, but under AreaClear, so type and id must both match.
  EXPECT_FALSE(Report(GameOver, "Hall"));
  EXPECT_TRUE(Report(Condition, "a"));
  EXPECT_FALSE(Report(Condition, "a"));
  EXPECT_TRUE(Report(AreaClear, "Hall"));
  // Doubled lists x twice and needs 2 conditions. The event adds x once, which is stored but
  // leaves the trophy one short.
  EXPECT_TRUE(Report(GameOver, "x"));
  EXPECT_THAT(Unlocked(), ElementsAre("Door")) << "one condition never completes two, even listed twice";

  EXPECT_TRUE(Report(Condition, "b"));
  // The second of two needed conditions completes TwoOfThree. With Door that makes 2 for Both, and
  // Both makes 1 for Summit, all from one event. The ids follow the table, not the order of
  // unlocking.
  EXPECT_THAT(Unlocked(), ElementsAre("Door", "TwoOfThree", "Summit", "Both"));
  // TwoOfThree is already complete, so a third condition is neither added nor stored.
  EXPECT_FALSE(Report(Condition, "c"));
  // The report before this one deleted the record and stored nothing, so this one must write it
  // again before LoadSystemData can read it.
  ASSERT_TRUE(Report(GameOver, "y"));
  ASSERT_TRUE(SaveDataManager::Instance()->LoadSystemData());
  EXPECT_EQ(*TrophyManager::FindProgress("TwoOfThree"), (TrophyProgress{"TwoOfThree", {"a", "b"}, true}));
}

TEST_F(Trophies, AnUnlockThatFailedIsAskedForAgainByTheNextEvent) {
  Store().Open(Folder_.Path());
  Start();
  Report(AreaClear, "Hall");
  {
    // The disk is full just for the frame in which the unlock would be written.
    const FullDisk disk;
    Game_.Step();
  }
  EXPECT_THAT(Unlocked(), IsEmpty());
  // Nothing new is counted, so nothing is stored, yet the event makes the manager ask for the
  // missing unlock again.
  EXPECT_FALSE(Report(AreaClear, "Hall"));
  EXPECT_THAT(Unlocked(), ElementsAre("Door"));
}

TEST_F(Trophies, AServiceErrorIsAWarning) {
  // The store is opened on a plain file where it expects a folder, so reading it fails.
  Store().Open(Folder_.Write("a file, not a folder", ""));
  Start();
  Report(AreaClear, "Hall");
  Report(AreaClear, "Hall");
  Game_.Step();
  EXPECT_EQ(Game_.Log().Count("[ERROR] IsTrophyUnlocked(Door): 1 The store cannot be read (HTTP 0)"), 1);
}

TEST_F(Trophies, ARowWithoutIdStopsTheUpdateBeforeItIsStored) {
  Start();
  // n counts for BeforeNameless as well as for the row without Id. The first is updated in memory,
  // then the second stops the update before anything is stored.
  EXPECT_FALSE(Report(Condition, "n"));
  EXPECT_TRUE(Game_.Log().Has("trophyIdがNull"));
  EXPECT_NE(TrophyManager::FindProgress("BeforeNameless"), nullptr);
}

TEST_F(Trophies, WithoutATableEveryEventIsAnError) {
  Start("null");
  EXPECT_FALSE(Report(AreaClear, "Hall"));
  EXPECT_TRUE(Game_.Log().Has("TrophySettingSO.assetを読み込みエラー"));
}

TEST_F(Trophies, LookingAheadFollowsCountingTrophiesAndSurvivesACycle) {
  Start();
  const auto manager = TrophyManager::Instance();
  EXPECT_THAT(Ids(manager->GetTrophyListByConditionId(Condition, "a", false)), ElementsAre("TwoOfThree"));
  // Following the counting trophies leads from TwoOfThree to Both and on to Summit. Summit also
  // counts itself, so the search must not visit a trophy twice.
  EXPECT_THAT(Ids(manager->GetTrophyListByConditionId(Condition, "a", true)),
              ElementsAre("TwoOfThree", "Both", "Summit"));

  // With nothing reported yet, b would be 1 of the 2 conditions TwoOfThree needs.
  EXPECT_THAT(TrophyUtils::GetObtainableTrophies(Condition, "b"), IsEmpty());
  Report(Condition, "a");
  Report(AreaClear, "Hall");
  // a is already counted, so reporting it again would gain nothing.
  EXPECT_THAT(TrophyUtils::GetObtainableTrophies(Condition, "a"), IsEmpty());
  // Now b would be the second condition. TwoOfThree and Door then complete Both, and Both
  // completes Summit.
  EXPECT_THAT(Ids(TrophyUtils::GetObtainableTrophies(Condition, "b")),
              ElementsAre("TwoOfThree", "Both", "Summit"));
}

TEST_F(Trophies, TheConsolesSignInIsRefusedOnceForTwoCalls) {
  std::vector<std::string> refusals;
  const auto note = [&refusals](bool succeeded, const std::string& message) {
    if (!succeeded) refusals.push_back(message);
  };
  XboxApiManager::SignIn(note);
  // The second call comes before a frame has passed, and the two together bring a single refusal.
  XboxApiManager::SignIn(note);
  Game_.Step();
  EXPECT_THAT(refusals, ElementsAre("[SignInAsync] WINMD not supported"));
}

}  // namespace
}  // namespace game
