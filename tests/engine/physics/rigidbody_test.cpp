/*
 * Loads small YAML scenes into a fresh TestGame, lets simulated time pass and checks where bodies
 * rest, how fast they move and what their joints hold. Several tests let a body fall asleep before
 * they disturb it, so they also show that the change wakes it. Expected positions follow from the
 * collider sizes in the scenes.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "support/test_game.h"

namespace engine {
namespace {

using namespace test;

const std::string Floor =
    "- {name: Floor, position: [0, -0.5, 0], components: [BoxCollider: {size: [20, 1, 20]}]}\n";
// The collider is 0.2 high and centred 0.1 above the object, so a crate at rest has its own
// position at the floor's top, y = 0.
const std::string Crate =
    "- {name: Crate, position: [0, 1, 0], components: [Rigidbody, BoxCollider: {size: 0.2, center: [0, 0.1, "
    "0]}]}\n";

TEST(Rigidbody, ComesToRestOnTheFloorAndFallsWhenTheFloorGoes) {
  for (const std::string& floor :
       {Floor, std::string("- {name: Floor, scale: 9, components: [MeshCollider: {mesh: Plane}]}\n")}) {
    TestGame game;
    const auto crate = game.Load(floor + Crate).Find<Rigidbody>("Crate");
    ASSERT_TRUE(game.RunUntil([&] { return crate->IsSleeping(); }));
    EXPECT_NEAR(crate->Owner().Position().y, 0, 0.003f);

    // Losing its support must wake the crate; one second of earth's gravity gives a fall of about
    // 4.9.
    game.Find<Collider>("Floor")->SetEnabled(false);
    game.Run(1s);
    EXPECT_LT(crate->Owner().Position().y, -4);
  }
}

TEST(Rigidbody, IsTeleportedByItsTransformEvenAsleep) {
  TestGame game;
  const auto crate = game.Load(Floor + Crate).Find<Rigidbody>("Crate");
  ASSERT_TRUE(game.RunUntil([&] { return crate->IsSleeping(); }));
  crate->Owner().SetPosition({3, 2, 0});
  game.Run(2s);
  EXPECT_LT(Distance(crate->Owner().Position(), Vector3(3, 0, 0)), 0.03f);
}

TEST(Rigidbody, APushActsForOneStepInEveryMode) {
  // With mass 4 and steps of 0.02 s a push of 10 gives 10 / 4 * 0.02 = 0.05, 10 / 4 = 2.5, 10, and
  // 10 * 0.02 = 0.2. A push that lasted longer than one step would end up faster.
  const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                               {ForceMode::Impulse, 2.5f},
                                               {ForceMode::VelocityChange, 10},
                                               {ForceMode::Acceleration, 0.2f}};
  for (const auto& [mode, speed] : cases) {
    TestGame game;
    game.Load("- {name: Ball, rotation: [0, 90, 0], components: [Rigidbody: {mass: 4, useGravity: false}]}");
    const auto ball = game.Find<Rigidbody>("Ball");
    ball->AddRelativeForce({0, 0, 10}, mode);
    game.Run(0.5s);
    EXPECT_LT(Distance(ball->Velocity(), Axis::Right * speed), 1e-4f) << EnumName(mode);
  }
}

TEST(Rigidbody, SpinsOnlyWhenPushedBesideItsCentreOfMass) {
  TestGame game;
  game.Load("- {name: Bat, components: [Rigidbody: {useGravity: false}, BoxCollider: {center: [1, 0, 0]}]}");
  const auto bat = game.Find<Rigidbody>("Bat");
  bat->AddForceAtPosition(Axis::Forward, {1, 0, 0}, ForceMode::Impulse);
  game.Step(3);
  EXPECT_LT(Length(bat->AngularVelocity()), 1e-4f);
  // The offset collider puts the centre of mass 1 to the right of the object's origin. A push
  // along +z at the origin therefore turns the bat about +y, while the one above passed through
  // the centre.
  bat->AddForceAtPosition(Axis::Forward, bat->Owner().Position(), ForceMode::Impulse);
  game.Step(3);
  EXPECT_GT(bat->AngularVelocity().y, 1);
}

TEST(Rigidbody, AKinematicOneFollowsItsParentAndShovesASleeper) {
  TestGame game;
  game.Load(Floor + Crate + R"(
- name: Arm
  position: [-1, 0.2, 0]
  children: [{name: Hand, components: [Rigidbody: {isKinematic: true}, BoxCollider: {size: 0.39}]}])");
  const auto crate = game.Find<Rigidbody>("Crate");
  ASSERT_TRUE(game.RunUntil([&] { return crate->IsSleeping(); }));
  for (int frame = 1; frame <= 200; ++frame) {
    game.Find("Arm")->SetPosition({frame * 0.01f - 1, 0.2f, 0});
    game.Step();
  }
  EXPECT_EQ(game.Find("Hand")->LocalPosition(), Vector3());
  // The hand ends at x = 1 with its face at 1.195; half a crate more gives about 1.3.
  EXPECT_NEAR(crate->Owner().Position().x, 1.3f, 0.05f);

  game.Find<Rigidbody>("Hand")->SetKinematic(false);
  game.Find("Arm")->SetPosition({5, 3, 0});
  game.Run(2s);
  EXPECT_NEAR(game.Find("Hand")->Position().y, 0.195f, 0.01f);
}

TEST(Rigidbody, EachPartBumpsByItsOwnLayer) {
  TestGame game;
  game.Load(Floor + R"(
- name: Stool
  position: [0, 1, 0]
  components: [Rigidbody: {constraints: FreezeRotation}, BoxCollider: {size: 0.2}]
  children: [{layer: Chain, position: [0, -0.5, 0], components: [BoxCollider: {size: 0.2}]}])");
  // The lower box hangs 0.5 below. Were it to hit the floor, the stool would stop at 0.6 and not
  // at 0.1.
  ASSERT_FALSE(Physics::LayersCollide(Layers::Find("Chain"), Layers::Find("Default")));
  game.Run(2s);
  EXPECT_NEAR(game.Find("Stool")->Position().y, 0.1f, 0.005f);
}

/// Ten 4 cm links, each the child of the last, held out sideways from a kinematic hand.
std::string Chain() {
  std::string links;
  // Works from the tip inwards: each round wraps the links made so far as children, so Link1 ends
  // up outermost. The anchor at -0.02 is halfway back to the parent.
  for (int i = 10; i > 0; --i) {
    links = Format(
        "{{name: Link{0}, position: [0.04, 0, 0], children: [{1}], components: [Rigidbody: {{mass: 0.05, "
        "drag: 1}}, "
        "SphereCollider: {{radius: 0.01}}, BallJoint: {{connectedBody: .., anchor: [-0.02, 0, 0]}}]}}",
        i, links);
  }
  return "- {name: Hand, position: [0, 1, 0], components: [Rigidbody: {isKinematic: true}], children: [" +
         links + "]}\n";
}

TEST(Joint, AChainOfShortLinksSwingsWithoutStretchingAndSettles) {
  TestGame game;
  const auto end = game.Load(Chain()).Find<Rigidbody>("Link10");
  float longest = 0;
  ASSERT_TRUE(game.RunUntil(
      [&] {
        // The first joint sits at x = 0.02 and Link10 starts at 0.4, so a taut chain measures 0.38
        // and comes to hang at y = 1 - 0.38 = 0.62.
        longest = std::max(longest, Distance(end->Owner().Position(), Vector3(0.02f, 1, 0)));
        return end->IsSleeping();
      },
      20s));
  EXPECT_LT(longest, 0.38f * 1.05f);
  EXPECT_LT(Distance(end->Owner().Position(), Vector3(0.02f, 0.62f, 0)), 0.01f);
}

TEST(Joint, CanBeReconnectedAndLetsGoOfABodyThatIsDestroyed) {
  TestGame game;
  game.Load(R"(
- {name: A, components: [Rigidbody: {isKinematic: true}]}
- {name: B, position: [1, 0, 0], components: [Rigidbody: {isKinematic: true}]}
- {name: Load, position: [0, -0.2, 0], components: [Rigidbody, BoxCollider: {size: 0.2}, FixedJoint: {connectedBody: /A}]})");
  const auto load = game.Find("Load");
  game.Run(3s);
  // The joint takes over the offset it finds, so A can go without effect, and raising B by 0.1
  // lifts the load from -0.2 to -0.1.
  game.Find<Joint>("Load")->SetConnectedBody(game.Find<Rigidbody>("B"));
  game.Find("A")->Destroy();
  game.Find("B")->SetPosition({1, 0.1f, 0});
  game.Run(1s);
  EXPECT_LT(Distance(load->Position(), Vector3(0, -0.1f, 0)), 0.03f);

  game.Find("B")->Destroy();
  game.Run(1s);
  EXPECT_LT(load->Position().y, -3);
}

TEST(Joint, AHingeToTheWorldStopsAtItsLimit) {
  TestGame game;
  game.Load(R"(
- name: Flap
  components: [Rigidbody, BoxCollider: {center: [0, 0, 0.5]}, HingeJoint: {axis: [1, 0, 0], limits: [-10, 30]}])");
  game.Run(2s);
  // The box sticks out along +z, so gravity turns it about +x until the upper limit of 30 stops
  // it.
  EXPECT_LT(Angle(game.Find("Flap")->Rotation(), Euler(30, 0, 0)), 1);
  EXPECT_LT(Length(game.Find("Flap")->Position()), 0.005f);
}

}  // namespace
}  // namespace engine
