/*
 * Checks that world poses, paths and scenes follow when an object above moves or the parent
 * changes. Arm's turn and doubled scale make a wrong order of scale, rotation and translation
 * show.
 */
#include "support/matchers.h"
#include "support/test_game.h"

namespace {

using namespace engine;
using namespace test;

constexpr auto Tree = R"(
- name: Arm
  position: [1, 0, 0]
  rotation: [0, 90, 0]
  scale: 2
  children: [{name: Hand, position: [0, 0, 1], children: [{name: Finger, position: [0, 1, 0]}]}]
)";

TEST(Hierarchy, WorldPosesFollowEveryWriteAboveThem) {
  TestGame game;
  const Ref<Object> finger = game.Load(Tree).Find("Finger");
  // Relative to Arm, Finger lies at (0, 1, 1); scaled that is (0, 2, 2), turned (2, 2, 0), and
  // Arm's own x adds 1.
  EXPECT_THAT(finger->Position(), IsNear({3, 2, 0}));
  const uint32_t version = finger->PoseVersion();
  game.Find("Arm")->SetLocalRotation({});
  EXPECT_THAT(game.Find("Hand")->Position(), IsNear({1, 0, 2}));
  game.Find("Arm")->SetLocalPosition({});
  EXPECT_THAT(finger->Position(), IsNear({0, 2, 2}));
  EXPECT_NE(finger->PoseVersion(), version);
  EXPECT_THAT(finger->InverseTransformPoint(finger->TransformPoint({1, 2, 3})), IsNear({1, 2, 3}));
}

TEST(Hierarchy, ReparentingKeepsTheChosenPoseChangesSceneAndRefusesCycles) {
  TestGame game;
  game.Load(Tree).Load("[{name: Shelf, position: [0, 5, 0]}]");
  const Ref<Object> hand = game.Find("Hand"), shelf = game.Find("Shelf");
  // Finger is Hand's own child, so this call must leave the tree as it was.
  hand->SetParent(game.Find("Finger").Get());
  EXPECT_EQ(hand->Path(), "Arm/Hand");

  hand->SetParent(shelf.Get());
  EXPECT_THAT(game.Find("Finger")->Position(), IsNear({3, 2, 0}));
  EXPECT_EQ(game.Find("Finger")->GetScene(), shelf->GetScene());

  // Hand stayed at (3, 0, 0) under a Shelf at (0, 5, 0), so this is (3, -5, 0), which becomes the
  // world position at the root.
  const Vector3 local = hand->LocalPosition();
  hand->SetParent(nullptr, Keep::LocalPose);
  EXPECT_THAT(hand->Position(), IsNear(local));
  EXPECT_EQ(hand->GetScene(), shelf->GetScene());
}

}  // namespace
