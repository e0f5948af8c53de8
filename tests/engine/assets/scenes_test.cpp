/*
 * Checks loading and unloading of scenes while a game runs. A load or unload is only requested at
 * first; the tests then step the game and ask the returned operation whether it is done.
 * References to destroyed objects turn false, which is how the tests see what was replaced.
 */
#include "engine/assets/scenes.h"

#include "support/test_game.h"

namespace {

using namespace engine;
using namespace test;

class Scenes : public testing::Test {
 protected:
  Scenes() { Game.Provide("Scenes/Room", "[{name: Chair}]").Load("[{name: Old}, {name: Kept}]"); }
  TestGame Game;
};

TEST_F(Scenes, ASingleLoadReplacesAllButTheKeptObjects) {
  const Ref<Object> old = Game.Find("Old"), kept = Game.Find("Kept");
  Game.World().KeepAcrossLoads(*kept);
  const auto load = LoadScene("Room", LoadMode::Single);
  // The request alone destroys nothing; the old scene lasts until the next step.
  EXPECT_TRUE(old);
  Game.Step();
  EXPECT_TRUE(load->IsDone());
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_EQ(Game.World().ActiveScene().Name(), "Room");
}

TEST_F(Scenes, AHeldLoadCreatesNothingUntilItIsReleased) {
  const auto load = LoadScene("Room", LoadMode::Additive);
  load->SetHeld(true);
  // Several steps give the load time to become ready, and even then a held one must not put its
  // objects into the world.
  Game.Step(5);
  EXPECT_TRUE(load->IsReady());
  EXPECT_FALSE(load->GetScene()->IsLoaded());
  EXPECT_EQ(Game.World().FindObject("Chair"), nullptr);
  load->SetHeld(false);
  Game.Step();
  EXPECT_TRUE(load->IsDone());
  EXPECT_TRUE(Game.Find("Chair")->IsActiveInHierarchy());
}

TEST_F(Scenes, TwoOfOneNameAreUnloadedByHandle) {
  const auto first = LoadScene("Room", LoadMode::Additive), second = LoadScene("Room", LoadMode::Additive);
  Game.Step();
  // Both scenes have the same name, so the handle is what tells them apart, and the remaining
  // Chair must belong to the first.
  const auto unload = UnloadScene(second->GetScene());
  Game.Step();
  EXPECT_TRUE(unload->IsDone());
  EXPECT_FALSE(second->GetScene());
  EXPECT_TRUE(first->GetScene() == Game.Find("Chair")->GetScene());
}

TEST_F(Scenes, AnUnknownSceneEndsItsLoadAndReplacesNothing) {
  const auto load = LoadScene("Nowhere", LoadMode::Single);
  Game.Step();
  // The load must still finish, or a caller waiting for it would wait for ever. Even in Single
  // mode the old objects stay.
  EXPECT_TRUE(load->IsDone());
  EXPECT_FALSE(load->GetScene());
  EXPECT_TRUE(Game.Find("Old"));
  EXPECT_EQ(Game.Log().Take("Scenes/Nowhere: there is no such scene"), 1);
}

}  // namespace
