/*
 * Checks the object pools, the delayed calls, the id tables and the loading of asset bundles. The
 * first tests build their scenes inline; the bundle tests share a fixture that writes files into a
 * temporary folder, starts loads through Load and collects the names that reach the callback.
 * Loads finish over several frames, so those tests run the game until the loader is idle before
 * they look at the result.
 */
#include "game/frame/asset_bundle_loader.h"
#include "game/frame/pools/pool_manager.h"
#include "game/frame/tables/so_dictionary.h"
#include "game/frame/util/coroutine_utils.h"
#include "support/folders.h"
#include "support/test_game.h"

namespace {

using namespace game;
using namespace test;

TEST(PoolManager, HandsOutUpToItsLimitReusesAndGrowsOnlyWhenAllowed) {
  TestGame game;
  game.Provide("Spark", "{}").Load(R"(
- name: Pools
  components:
    - PoolManager:
        _PoolList:
          - {_ObjectName: Fixed, _PoolObject: Spark, _MaxInstanceNum: 1}
          - {_ObjectName: Fixed, _PoolObject: Spark, _MaxInstanceNum: 5}
          - {_ObjectName: Growing, _PoolObject: Spark, _InstantiateOnLimit: true}
)");
  const auto pools = game.Find<PoolManager>("Pools");
  // The one child is the instance made in advance for the first Fixed entry. The second entry of
  // that name adds nothing, and Growing gives no number and starts empty.
  EXPECT_EQ(pools->Owner().Children().size(), 1U);
  Ref<Object> spark = pools->Spawn("Fixed");
  // Despawn clears the handle that it is given, so a second one is needed to watch the instance
  // afterwards. Naming an unknown pool leaves the handle as it was.
  const Ref<Object> same = spark;
  EXPECT_TRUE(spark->IsActive() && pools->IsSpawned("Fixed", spark));
  EXPECT_FALSE(pools->Spawn("Fixed"));

  pools->Despawn("Unknown", spark);
  EXPECT_TRUE(spark);
  pools->Despawn("Fixed", spark);
  EXPECT_FALSE(spark || same->IsActive());
  EXPECT_TRUE(pools->Spawn("Fixed") == same);
  EXPECT_EQ(pools->Spawn("Growing")->Name(), "Growing1");
  // The repeated entry, the spawn past the limit and the despawn to an unknown pool are what goes
  // wrong here.
  EXPECT_EQ(game.Log().Complaints().size(), 3U);
}

TEST(PoolManager, ATemplateThatPoolsItselfIsReportedAndNotMadeForEver) {
  TestGame game;
  // Filling the pool in Nest makes another Nest, whose own pool would make the next one, and so on
  // without end. One egg is still made, but it stays without children.
  game.Provide(
      "Nest",
      "components: [PoolManager: {_PoolList: [{_ObjectName: Egg, _PoolObject: Nest, _MaxInstanceNum: 1}]}]");
  game.Load("[{name: Top, template: Nest}]");
  EXPECT_EQ(game.Log().Take("Nest.yaml:1: the template contains a pool of itself"), 1);
  EXPECT_TRUE(game.Find("Top/Egg1")->Children().empty());
}

TEST(CoroutineUtils, APauseHoldsOnlyTheWaitForSecondsAndBothEndWithTheirOwner) {
  TestGame game;
  const auto owner = game.Load("[{name: A, components: [BGTool]}]").Find<engine::Component>("A");
  std::string calls;
  const auto wait_for_both = [&] {
    CoroutineUtils::WaitForSeconds(*owner, 1, [&] { calls += "seconds "; });
    CoroutineUtils::WaitForNextFrame(*owner, [&] { calls += "frame "; });
  };
  // Both waits start during the pause. The frame wait ends regardless, while the other makes no
  // progress in these two seconds and still needs its full second after Resume.
  game.Pause();
  wait_for_both();
  game.Run(2s);
  EXPECT_EQ(calls, "frame ");
  game.Resume();
  game.Run(1s);
  EXPECT_EQ(calls, "frame seconds ");

  wait_for_both();
  // Not even the wait for one frame outlives the deactivation, so the text stays as it was.
  owner->Owner().SetActive(false);
  game.Run(2s);
  EXPECT_EQ(calls, "frame seconds ");
}

struct Words : SODictionary<std::string> {
  // The first letter serves as the id, so that Ant and Ape collide under A.
  std::string GetId(const std::string& row) const override { return row.substr(0, 1); }
};

TEST(SODictionary, TheLaterOfTwoRowsWithOneIdWins) {
  TestGame game;
  game.Register<Words>().Provide("Words", "Words: {_List: [Ant, Bee, Ape]}");
  const auto words = engine::Load<Words>("Words");
  EXPECT_EQ(words->Get("A"), "Ape");
  EXPECT_FALSE(words->Contains("C"));
  EXPECT_THROW(words->Get("C"), std::out_of_range);
}

class Bundles : public testing::Test {
 protected:
  // Members are set up before this body runs, so the files appear after the loader exists but
  // before a load asks for them. The file secret lies outside words, where a name with ".." would
  // reach it, and blank.png has no content, so it can be found but not read.
  Bundles() {
    for (const char* name : {"words/a]+-", "words/b", "secret"}) {
      Folder.Write(engine::Format("StreamingAssets/Android/{0}.yaml", name), "Words: [Ant]");
    }
    Folder.Write("StreamingAssets/Android/words/blank.png", "");
  }

  void Load(std::string name) {
    Loader->LoadAsync<Words>("words", std::move(name),
                             [this](const auto& words) { Loaded.push_back(words->Name()); });
  }

  TemporaryFolder Folder;
  TestGame Game{1, Folder.Path()};
  Ref<AssetBundleLoader> Loader = Game.Register<Words>()
                                      .Load("[{name: A, components: [AssetBundleLoader]}]")
                                      .Find<AssetBundleLoader>("A");
  std::vector<std::string> Loaded;
};

TEST_F(Bundles, ASecondLoadCancelsTheFirstAndTheBundleIsClosedAfterwards) {
  // No frame passes between the two calls, so the first load is still under way when the second
  // replaces it.
  Load("b");
  Load("a]+-");
  ASSERT_TRUE(Game.RunUntil([&] { return !Loader->IsLoading(); }));
  EXPECT_THAT(Loaded, testing::ElementsAre("a]+-"));
  EXPECT_EQ(Loader->OpenBundleCount(), 0U);
}

TEST_F(Bundles, ANameThatLeavesItsFolderIsAMissingBundle) {
  // The name with a zero byte needs its length given; as a plain literal it would end after "b",
  // which is an existing bundle. All these names are refused within the call itself, so no frame
  // has to pass.
  for (const std::string& name : {std::string("../secret"), std::string(".."), std::string("."),
                                  std::string("..\\secret"), std::string("b\0x", 3), std::string("absent")}) {
    Load(name);
    EXPECT_FALSE(Loader->IsLoading());
    EXPECT_EQ(Game.Log().Take("]のアセットバンドルが見つかりません"), 1);
  }
}

TEST_F(Bundles, AnUnreadableBundleFailsToLoadAndCallsNobody) {
  // Unlike a missing bundle, this one is found and fails later, so the test has to wait for the
  // loader.
  Load("blank");
  ASSERT_TRUE(Game.RunUntil([&] { return !Loader->IsLoading(); }));
  EXPECT_EQ(Game.Log().Take("words/blank]の読み込みに失敗しました"), 1);
  EXPECT_THAT(Loaded, testing::IsEmpty());
}

TEST_F(Bundles, ACallbackMayStartTheNextLoad) {
  Loader->LoadAsync<Words>("words", "a]+-", [this](const auto& words) {
    Loaded.push_back(words->Name());
    // The loader must count as busy again when this callback returns, or the wait below would end
    // without "b". Finishing the first load must not end the second either.
    Load("b");
  });
  ASSERT_TRUE(Game.RunUntil([&] { return !Loader->IsLoading(); }));
  EXPECT_THAT(Loaded, testing::ElementsAre("a]+-", "b"));
  Game.Step(2);
  EXPECT_EQ(Loader->OpenBundleCount(), 0U);
}

TEST_F(Bundles, DeactivationEndsTheLoad) {
  Load("b");
  // The load ends with the deactivation itself, without waiting for a frame.
  Loader->Owner().SetActive(false);
  EXPECT_FALSE(Loader->IsLoading());
}

}  // namespace
