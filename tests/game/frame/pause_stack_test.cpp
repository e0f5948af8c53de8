/*
 * Checks that pauses nest, that play time is counted at the right moments and that a singleton
 * component copes with a second or an absent instance. The fixture records each pause callback as
 * one character, so a test can compare the order and number of calls as a single string.
 */
#include "game/frame/framework.h"
#include "support/test_game.h"

namespace {

using namespace game;
using namespace test;

class PauseStack : public testing::Test {
 protected:
  PauseStack() {
    Frame->ListenPauseCallback([this](bool paused) { Heard += paused ? "+" : "-"; });
  }

  TestGame Game;
  // Game is declared above, so it exists before this component is created in it.
  Ref<Framework> Frame = Object::Create("Framework").AddComponent<Framework>();
  std::string Heard;
};

TEST_F(PauseStack, OnlyTheOutermostPushAndPopAreHeard) {
  // The first pop finds nothing pushed and must not count below zero; three pushes less two pops
  // then leave one, which the last pop releases.
  for (const bool push : {false, true, true, true, false, false}) Frame->SetPause(push);
  EXPECT_TRUE(Frame->IsPause());
  EXPECT_TRUE(Game.Log().Has("Pause count check 3"));
  Frame->SetPause(false);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(Heard, "+-");
}

TEST_F(PauseStack, ATimeScaleThatSomethingElseStoppedIsReleasedByAPop) {
  // With time already standing still the push is not heard, but the pop is.
  Time::SetScale(0);
  Frame->SetPause(true);
  Frame->SetPause(false);
  EXPECT_FALSE(Frame->IsPause());
  EXPECT_EQ(Heard, "-");
}

TEST_F(PauseStack, PlayTimeCountsOnlyWhileActiveAndUnpaused) {
  Game.Run(1s);
  Frame->ProgressTimerSetActive(true);
  Game.Run(2s);
  Game.Pause();
  Game.Run(1s);
  EXPECT_NEAR(Frame->ProgressTimer(), 2, 1e-3);
}

struct Service : SingletonComponent<Service> {};

TEST(Singleton, ASecondInstanceRemovesOnlyItselfAndAnAbsentOneWarnsEachTime) {
  TestGame game;
  game.Register<Service>()
      .Load("[{name: A, components: [Service]}, {name: B, components: [Service]}]")
      .Step();
  EXPECT_EQ(Service::Instance()->Name(), "A");
  EXPECT_TRUE(game.Find("B")->Components().empty());

  game.Find("A")->Destroy();
  game.Step();
  EXPECT_FALSE(Service::IsExists());
  // The second call runs because the first gives null, which makes the two warnings counted below.
  EXPECT_FALSE(Service::Instance() || Service::Instance());
  EXPECT_EQ(game.Log().Count("Service is not found"), 2);
}

}  // namespace
