/*
 * Plays a game over in a small area and checks the retry book: the choices it offers, when the
 * pointer starts to work, and where a choice leads. The tests that see the book first leave a
 * saving area by its exit, which gives the book a position to show, and then lose. Another loses
 * in an area that does not save and goes straight back. The last checks the sample's own tables
 * and pictures against the names that the book can ask for.
 */
#include "game/flow/retry/area_selector.h"
#include "game/flow/screens/screen_utils.h"
#include "game/flow/small_areas.h"
#include "game/frame/framework.h"
#include "support/hearing.h"
#include "support/menus.h"

namespace game {
namespace {

using namespace test;

/// Loses the game in the current area, and runs the real scene "GameOver" until its book appears.
void LoseAndAwaitTheBook(SmallAreas& game) {
  game.Change("GameOver");
  Await(game, "the book", [&game] { return game.Find("Retry/Book")->IsActive(); }, 60s);
}

TEST(RetryBook, OffersOneChoiceAfterARoomWithoutExitsAndHoldsThePointerUntilItIsOpen) {
  SmallAreas game;
  // The Id is the whole name looked up: Fork with its open exits Cellar and Porch. Exit1 is
  // inactive in the room, so Nowhere is left out, and Cellar, which was left with no exits, adds
  // no part.
  game.Provide("Tables/RetryAreas", R"(
RetryAreaSO:
  - {Id: Fork-Cellar+Porch, CurrentAreaCenter: [0.3, 0.1], CurrentAreaZAxisAngle: 10, NormalMapTextureName: stage})");
  StartIn(game, "Cellar");
  game.Change("AreaExit");
  LoseAndAwaitTheBook(game);
  const float played = Framework::Instance()->ProgressTimer();
  EXPECT_FALSE(game.Find("Retry/Choices/Previous")->IsActive());
  const Ref<Object> choice = game.Find("Retry/Choices/Current");
  EXPECT_EQ(Vector2(choice->LocalPosition()), Vector2(0.3f, 0.1f));
  EXPECT_NEAR(choice->EulerAngles().z, 10, 0.01f);
  EXPECT_TRUE(game.Find<engine::Renderer>("Retry/Book/Page")->GetPropertyBlock().IsEmpty())
      << "it has no picture";

  const auto can_point = [] { return Player::Instance()->HasFunction(Player::FunctionMask::Pointer); };
  Await(game, "the page's sound", [] { return std::ranges::count(PlayingSounds(), "Sketchbook06") == 1; });
  EXPECT_FALSE(can_point());
  Await(game, "the pointer", can_point);
  EXPECT_EQ(Framework::Instance()->ProgressTimer(), played);

  game.Find<AreaSelector>("Retry")->TriggerSelectArea(7);
  AwaitArea(game, "Fork");
  EXPECT_TRUE(game.Manager().IsAreaRestarted());
  game.Run(1s);
  // The count starts again with the retry, so 1s of running gives about 1, whatever `played` was.
  EXPECT_NEAR(Framework::Instance()->ProgressTimer(), 1, 0.1f);
}

TEST(RetryBook, APageWithNoLayoutStillLeadsBackToTheTitleWithNoSlot) {
  SmallAreas game;
  StartIn(game, "Fork");
  game.Change("AreaExit");
  LoseAndAwaitTheBook(game);
  // The current area comes first, then "]" and the area that was left with its open exits, here
  // Cellar after Fork.
  EXPECT_TRUE(game.Log().Has("エリア名は(Cellar]Fork-Cellar+Porch)のデータが見つかりません！"));
  const auto book = game.Find<AreaSelector>("Retry");
  book->TriggerSelectArea(2);
  EXPECT_EQ(book->SelectedAction(), AreaSelector::SelectAction::None);

  const float played = Framework::Instance()->ProgressTimer();
  Choose(game, "Retry/Choices/BackToTitle");
  AwaitArea(game, "Main");
  EXPECT_EQ(SaveDataManager::CurrentUserData(), nullptr);
  EXPECT_EQ(Framework::Instance()->ProgressTimer(), played);
}

TEST(RetryBook, WithNoSavedPositionTheAreaRestartsAtOnce) {
  SmallAreas game;
  // Porch has no IsSave in the small table, so losing there leaves the book nothing to offer.
  StartIn(game, "Porch");
  game.Change("GameOver");
  AwaitArea(game, "Porch");
  EXPECT_TRUE(game.Manager().IsAreaRestarted());
}

/// An area's name in the book, with all of its exits open.
std::string PositionName(const AreaSO::Data& area) {
  UserData::AreaInfo position{area.Id, std::vector<int32_t>()};
  // The size of the list is also the next exit's number: with exits 0 and 1 set, it grows to {0,
  // 1} and stops at 2. The first empty exit ends it.
  while (!area.GetNextArea(std::ssize(*position.Exits)).empty())
    position.Exits->push_back(std::ssize(*position.Exits));
  return position.AssetName();
}

TEST(RetryBook, TheSampleHasAPageForEveryStepOfItsRouteAndAPictureForEverySlot) {
  TestGame game;
  StartIn(game, "Main");
  const auto areas = engine::Load<AreaSO>("Tables/Areas");
  const auto groups = engine::Load<AreaGroupSO>("Tables/AreaGroups");
  const auto layouts = engine::Load<RetryAreaSO>("Tables/RetryAreas");
  const auto has_picture = [](const std::string& path) {
    return engine::Bundle::Open("StreamingAssets/Android/" + BundleName(path)) != nullptr;
  };

  for (const AreaSO::Data& area : areas->List()) {
    if (!area.IsSave) continue;
    EXPECT_TRUE(has_picture("outgamesavebase/" + area.Id)) << area.Id;
    std::vector<std::string> reachable{area.Id, area.Exit0, area.Exit1, area.Exit2, area.Exit3, area.Exit4};
    // Several rows may share an Id under different conditions, so each one that matches adds its
    // area. A group that leads to another is followed only if that one comes later in the table.
    for (int32_t i = 0; i < groups->GetCount(); ++i) {
      if (std::ranges::count(reachable, groups->Get(i).Id) > 0) reachable.push_back(groups->Get(i).AreaName);
    }
    // The area's own name must stay first, because each later key is built from keys.front().
    std::vector<std::string> keys{PositionName(area)};
    for (const std::string& name : reachable) {
      const AreaSO::Data* const next = areas->TryGet(name);
      if (next && next->IsSave) keys.push_back(PositionName(*next) + "]" + keys.front());
    }
    for (const std::string& key : keys)
      EXPECT_TRUE(layouts->Contains(key) && has_picture("retryareaimages/" + key)) << key;
  }
}

}  // namespace
}  // namespace game
