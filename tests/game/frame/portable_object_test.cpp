/*
 * Checks how a prop is taken into a hand and released, and how the physics helpers treat resting
 * bodies and rays. The Portable fixture loads one room and keeps handles to the box, the hand and
 * the box's body; PickUp attaches the box, and the tests then release it at once or with a delay
 * and compare its parent, pose and kinematic state. The last test runs the simulation itself.
 */
#include "game/frame/util/portable_object.h"

#include "game/frame/util/physics_utils.h"
#include "game/frame/util/rigidbody_helper.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace test;
using Operation = PortableObject::RigidbodyOperation;

// The box has a local pose that differs from its world pose, (1, 1.5, 0), and the hand is both
// turned and scaled, so mixing up the two spaces gives a visibly wrong position.
constexpr auto Room = R"(
- name: Shelf
  position: [1, 1, 0]
  children:
    - name: Box
      position: [0, 0.5, 0]
      rotation: [0, 30, 0]
      components: [Rigidbody: {isKinematic: true}, PortableObject: {_Rigidbody: .}]
- {name: Hand, position: [0, 1, 2], rotation: [0, 90, 0], scale: 2}
- {name: Table, position: [5, 0, 0]}
)";

class Portable : public testing::Test {
 protected:
  // The offset of 0.1 along the hand's z axis is doubled by its scale and turned by 90 degrees
  // onto world x, which puts the box at (0.2, 1, 2).
  void PickUp() { Prop->Attach(Hand, {0, 0, 0.1f}, {}); }

  TestGame Game;
  // This initialiser loads the room, so it has to stay ahead of the handles below, which are
  // looked up in it.
  Ref<Object> Box = Game.Load(Room).Find("Box");
  Ref<Object> Hand = Game.Find("Hand");
  Ref<PortableObject> Prop = Box->GetComponent<PortableObject>();
  Ref<engine::Rigidbody> Body = Box->GetComponent<engine::Rigidbody>();
};

TEST_F(Portable, KeepsItsSizeInTheHandAndIsLetGoInTheNextFrame) {
  PickUp();
  // A prop that is already held ignores a second hand; otherwise it would now be at the table, at
  // x = 5.
  Prop->Attach(Game.Find("Table"), {}, {});
  EXPECT_TRUE(engine::Same(Box->Position(), Vector3(0.2f, 1, 2)));
  EXPECT_TRUE(engine::Same(Box->LossyScale(), Vector3(1)));

  Prop->Detach(true);
  EXPECT_EQ(Box->Parent(), Hand.Get());
  Game.Step();
  EXPECT_EQ(Box->Parent()->Name(), "Shelf");
  EXPECT_TRUE(engine::Same(Box->Position(), Vector3(0.2f, 1, 2)));
}

TEST_F(Portable, IsPutBackAtItsOldLocalPoseEvenUnderANewParent) {
  PickUp();
  Prop->Detach(false, Game.Find("Table"));
  // The local position (0, 0.5, 0) from the shelf is applied under the table at (5, 0, 0).
  EXPECT_EQ(Box->Position(), Vector3(5, 0.5f, 0));
  EXPECT_NEAR(Box->EulerAngles().y, 30, 1e-3f);
}

TEST_F(Portable, AReleaseSetsTheBodyByItsRule) {
  // Each case gives the kinematic state before the pick-up, the operation and the state
  // afterwards. None brings back the earlier state; the other two set their own whatever it was.
  const std::tuple<bool, Operation, bool> cases[] = {{true, Operation::None, true},
                                                     {false, Operation::None, false},
                                                     {false, Operation::KinematicOn, true},
                                                     {true, Operation::KinematicOff, false}};
  for (const auto& [before, operation, after] : cases) {
    Body->SetKinematic(before);
    PickUp();
    EXPECT_TRUE(Body->IsKinematic());
    Prop->Detach(false, nullptr, operation);
    EXPECT_EQ(Body->IsKinematic(), after);
  }
}

TEST_F(Portable, APendingReleaseDoesNotTearOffAPropThatWasTakenUpAgain) {
  PickUp();
  Prop->Detach(true, nullptr, Operation::KinematicOff);
  // The immediate release takes the place of the pending one. If the pending one still ran in a
  // later frame, it would pull the prop out of the hand and switch the body to non-kinematic.
  Prop->Detach(false);
  PickUp();
  Game.Step(2);
  EXPECT_EQ(Box->Parent(), Hand.Get());
  EXPECT_TRUE(Body->IsKinematic());
}

TEST(RigidbodyHelper, KeepsABodyAwakeAndMovesItsCentreOfMass) {
  TestGame game;
  game.Load(R"(
- {name: Floor, position: [0, -1, 0], components: [BoxCollider: {size: [20, 1, 20]}]}
- {name: Plain, components: [Rigidbody, BoxCollider, RigidbodyHelper]}
- {name: Awake, position: [3, 0, 0], components: [Rigidbody, BoxCollider, RigidbodyHelper: {_NeverSleepObject: true}]}
- name: Loaded
  position: [-3, 0, 0]
  components: [Rigidbody, BoxCollider, RigidbodyHelper: {_UseCenterOfMass: true, _CenterOfMass: [0, 0, 0.8]}])");
  // The simulation needs this time for the plain body to fall asleep and for the loaded one, whose
  // centre of mass lies 0.8 forward, to tip until its forward axis points almost straight down.
  game.Run(4s);
  EXPECT_TRUE(game.Find<RigidbodyHelper>("Plain")->IsSleeping());
  EXPECT_FALSE(game.Find<RigidbodyHelper>("Awake")->IsSleeping());
  EXPECT_LT(game.Find("Loaded")->Forward().y, -0.9f) << "it tips over its edge";

  engine::RaycastHit hit;
  EXPECT_TRUE(PhysicsUtils::RaycastNonAlloc({0, 2, 0}, Axis::Down, hit, 5, engine::LayerMask::Everything()));
  EXPECT_EQ(hit.Collider->Name(), "Plain");
  EXPECT_FALSE(PhysicsUtils::RaycastNonAlloc({0, 2, 0}, Axis::Up, hit, 5, engine::LayerMask::Everything()));
  // A ray that misses must also clear the hit that the ray before it left in the same variable.
  EXPECT_FALSE(hit.Collider);
}

}  // namespace
}  // namespace game
