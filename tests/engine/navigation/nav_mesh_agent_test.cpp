/*
 * Walks an agent through one room whose navigation mesh is made from its colliders. The fixture
 * loads the room, and each test requests a path, waits until it is no longer pending and then lets
 * the agent walk or reads its path. Positions are read from the agent itself, as its object stays
 * where it was placed.
 */
#include "engine/navigation/nav_mesh_agent.h"

#include "engine/navigation/navigation.h"
#include "support/test_game.h"

namespace engine {
namespace {

using namespace test;

// The floor's top is at y 0 and ends at z 5, while the island begins at z 7.5. The wall covers x
// from -5 to 1, so the way round it is on the right.
constexpr auto Room = R"(
- {name: Room, components: [NavMeshSurface]}
- {name: Floor, position: [0, -0.5, 0], components: [BoxCollider: {size: [10, 1, 10]}]}
- {name: Wall, position: [-2, 1, 0], components: [BoxCollider: {size: [6, 2, 0.2]}]}
- {name: Ramp, position: [4, 0, 0], rotation: [-10, 0, 0], components: [BoxCollider: {size: [2, 0.1, 6], center: [0, -0.05, 0]}]}
- {name: Island, position: [0, -0.5, 9], components: [BoxCollider: {size: [3, 1, 3]}]}
- {name: Ghost, position: [-3, 0, -3], components: [BoxCollider: {isTrigger: true}]}
- {name: Crate, position: [-1, 0.5, -3], components: [BoxCollider, Rigidbody]}
- {name: Walker, position: [-3, 0, -2], components: [NavMeshAgent: {speed: 2}]}
)";

class Agent : public testing::Test {
 protected:
  // A path is requested here but answered in a later frame, so tests must wait before they read
  // corners or distances.
  void GoTo(Vector3 goal) {
    Walker->SetDestination(goal);
    ASSERT_TRUE(Game.RunUntil([this] { return !Walker->IsPathPending(); }));
  }
  bool Arrives() {
    return Game.RunUntil([this] { return Walker->RemainingDistance() == 0; });
  }

  TestGame Game;
  // The initializer uses Game, which must therefore be declared first.
  Ref<NavMeshAgent> Walker = Game.Load(Room).Find<NavMeshAgent>("Walker");
};

TEST_F(Agent, WaitsForTheBakeThenWalksRoundAWallWithoutMovingItsObject) {
  GoTo({-3, 0, 2});
  const auto corners = Walker->Corners();
  ASSERT_GT(corners.size(), 2u);
  EXPECT_EQ(corners[0], Walker->NextPosition());
  EXPECT_EQ(corners[1], Walker->SteeringTarget());
  EXPECT_GT(corners[1].x, 1) << "round the open end";
  for (const Vector3& corner : corners) EXPECT_NEAR(corner.y, 0, 1e-5f);

  ASSERT_TRUE(Arrives());
  EXPECT_LT(Distance(Walker->NextPosition(), Vector3(-3, 0, 2)), 0.011f);
  EXPECT_EQ(Walker->Owner().Position(), Vector3(-3, 0, -2));
}

TEST_F(Agent, GoesAsNearAsItCanToAGoalOnAnIsland) {
  GoTo({0, 0, 9});
  ASSERT_TRUE(Arrives());
  // The floor ends at z 5, and the agent stays about 0.3 away from its edge.
  EXPECT_LT(Distance(Walker->NextPosition(), Vector3(0, 0, 4.7f)), 0.15f);
}

TEST_F(Agent, FollowsAWrittenPositionEvenThroughAWall) {
  GoTo({-3, 0, 2});
  Walker->SetStopped(true);
  Walker->SetNextPosition({-3, 0, 1});
  Game.Run(1s);
  EXPECT_LT(Distance(Walker->NextPosition(), Vector3(-3, 0, 1)), 1e-4f);
  // From z 1 to the goal at z 2 one metre is left, measured from the written position beyond the
  // wall.
  EXPECT_NEAR(Walker->RemainingDistance(), 1, 1e-4f);
  EXPECT_EQ(Walker->DesiredVelocity(), Vector3());
}

TEST_F(Agent, SamplesTheTrueFloorAndIgnoresTriggersAndBodies) {
  Game.Step(2);
  const auto sample = [](Vector3 point) { return Global<Navigation>().SamplePosition(point, 1, 1); };
  // The ramp's top passes through its pivot at z 0, so 2 m further on it is 2 tan 10°, about 0.35,
  // high.
  EXPECT_NEAR(sample({4, 0.3f, 2}).value().y, 2 * std::tan(10 * DegToRad), 1e-4f);
  // Had the trigger or the crate been baked in, these points would be moved.
  for (const Vector3& point : {Vector3(-3, 0, -3), Vector3(-1, 0, -3)})
    EXPECT_TRUE(Same(sample(point).value(), point));
  EXPECT_GT(std::abs(sample({-3, 0, 0.2f}).value().z), 0.3f) << "a body's radius from the wall";
  EXPECT_FALSE(sample({20, 0, 0}));
}

TEST_F(Agent, HasNoPathOnceTheRoomIsGone) {
  GoTo({-3, 0, 2});
  Game.Find("Room")->Destroy();
  Game.Run(0.1s);
  // Without a mesh the request must still be answered, or this wait would fail; what remains is
  // one corner and no distance.
  GoTo({0, 0, 2});
  EXPECT_EQ(Walker->RemainingDistance(), 0);
  EXPECT_EQ(Walker->Corners().size(), 1u);
}

}  // namespace
}  // namespace engine
