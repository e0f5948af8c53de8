/*
 * Casts rays at single colliders and at a row of them and compares the hits with exact geometry.
 * The first test runs a table of shapes, each in its own game; the others check which collider is
 * chosen and that changes count without a step in between.
 */
#include "engine/physics/physics.h"
#include "support/test_game.h"

namespace engine {
namespace {

using namespace test;

std::optional<RaycastHit> Cast(Vector3 origin, Vector3 direction, float length = 100) {
  return Physics::Raycast(origin, direction, length, LayerMask::Everything());
}

TEST(Raycast, GivesTheExactPointAndNormalOfEveryShape) {
  const float diagonal = std::sqrt(0.5f);
  // Every target is placed at z 5. The scaled box has its centre at 5 + 4 · 0.25 = 6 and reaches 2
  // forward, so it is hit at 4. The sphere takes the largest scale and gets radius 1; at x 0.6 its
  // surface is 0.8 before the centre, at 4.2.
  const struct {
    std::string Object;
    Vector3 Origin;
    float Distance;
    Vector3 Normal;
  } cases[] = {
      {"scale: [1, 1, 4], components: [BoxCollider: {center: [0, 0, 0.25]}]", {}, 4, Axis::Back},
      {"rotation: [0, 45, 0], components: [BoxCollider: {size: [4, 4, 0]}]",
       {1, 0, 0},
       4,
       {-diagonal, 0, -diagonal}},
      {"scale: [1, 2, 1], components: [SphereCollider]", {0.6f, 0, 0}, 4.2f, {0.6f, 0, -0.8f}},
      {"components: [CapsuleCollider]", {0, 0.4f, 0}, 4.5f, Axis::Back},
      {"components: [CapsuleCollider]", {0, 0.8f, 0}, 4.6f, {0, 0.6f, -0.8f}},
      {"components: [CapsuleCollider: {direction: Z, height: 3}]", {}, 3.5f, Axis::Back},
      {"scale: [1, 1, 6], components: [MeshCollider: {mesh: Cube}]", {0.1f, 0.2f, 0}, 2, Axis::Back},
  };
  for (const auto& [object, origin, distance, normal] : cases) {
    SCOPED_TRACE(object);
    TestGame game;
    game.Load("- {name: Target, position: [0, 0, 5], " + object + "}");
    // The direction is 7 long, yet the distance must come out in metres and not in multiples of
    // it.
    const auto hit = Cast(origin, {0, 0, 7}, Infinity);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Collider, game.Find<Collider>("Target"));
    EXPECT_NEAR(hit->Distance, distance, 1e-4f);
    EXPECT_LT(Distance(hit->Point, origin + Axis::Forward * distance), 1e-4f);
    EXPECT_LT(Distance(hit->Normal, normal), 1e-4f);

    EXPECT_FALSE(Cast(origin, Axis::Forward, distance - 0.01f)) << "too short";
    EXPECT_FALSE(Cast(origin, Axis::Back)) << "facing away";
    EXPECT_FALSE(Cast({0, 0, 5.01f}, Axis::Forward)) << "from inside";
  }
}

// The farthest box is listed first, so the order of loading cannot pass for the order of distance.
constexpr auto Row = R"(
- {name: Far, position: [0, 0, 9], components: [BoxCollider]}
- {name: Trigger, position: [0, 0, 3], components: [BoxCollider: {isTrigger: true}]}
- {name: Prop, layer: Prop, position: [0, 0, 6], components: [BoxCollider]}
)";

TEST(Raycast, TakesTheNearestColliderThatTheMaskAndTheTriggerModeAllow) {
  TestGame game;
  game.Load(Row);
  const auto name = [](LayerMask layers, QueryTriggerInteraction triggers) {
    const auto hit = Physics::Raycast({}, Axis::Forward, 20, layers, triggers);
    return hit ? hit->Collider->Name() : "nothing";
  };
  using enum QueryTriggerInteraction;
  // The three boxes are at 3, 6 and 9, so each restriction below uncovers the next one behind.
  EXPECT_EQ(name(LayerMask::Everything(), UseGlobal), "Trigger");
  EXPECT_EQ(name(LayerMask::Everything(), Ignore), "Prop");
  EXPECT_EQ(name(LayerMask::Of({"Default"}), Ignore), "Far");
  EXPECT_EQ(name(LayerMask{}, Collide), "nothing");

  // A disabled collider and an inactive object must drop out although the mask and the mode allow
  // both.
  game.Find<Collider>("Trigger")->SetEnabled(false);
  game.Find("Prop")->SetActive(false);
  EXPECT_EQ(name(LayerMask::Everything(), Collide), "Far");
}

TEST(Raycast, SeesAMoveOfAParentAndANewSizeAtOnce) {
  TestGame game;
  game.Load("- {name: Stand, children: [{name: Mirror, position: [0, 0, 2], components: [BoxCollider]}]}");
  ASSERT_TRUE(Cast({}, Axis::Forward));
  // No step follows the change, so the cast has to bring the collider's place up to date by
  // itself.
  game.Find("Stand")->SetEulerAngles({0, 90, 0});
  EXPECT_FALSE(Cast({}, Axis::Forward));
  game.Find<BoxCollider>("Mirror")->SetSize({1, 1, 2});
  // The turned stand carries the mirror to x 2 with its depth along x; a depth of 2 puts the near
  // face at 1.
  EXPECT_NEAR(Cast({}, Axis::Right).value().Distance, 1, 1e-5f);
}

}  // namespace
}  // namespace engine
