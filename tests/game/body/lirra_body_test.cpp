// The shipped model, rig and controller together. The pictures land in build/shots.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/body/ik/ik_manager.h"
#include "support/allocations.h"
#include "support/pictures.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace test;
using engine::Angle;

// Loads the room, the character and three things to look at, and runs one second before each test
// so that it starts from a settled pose. She stands at the origin and faces +z, towards Ahead.
class LirraBody : public testing::Test {
 protected:
  LirraBody() {
    Game.Load(R"(
- template: Props/RoomSmall
- {template: Props/HangingLamp, position: [0, 3.2, 1.5]}
- {name: Lirra, template: Partner/LirraBody}
- {name: Ahead, position: [0, 1.3, 2.5]}
- {name: Right, position: [2.2, 1.5, 1.2]}
- {name: Left, position: [-2.2, 1.0, 1.4]}
)");
    IK = Game.Find<IKManager>("Model");
    Animator = Game.Find<engine::Animator>("Model");
    Game.Run(1s);
  }

  // The bone's heading in degrees, without its tilt; positive is towards +x, the side on which
  // Right stands.
  float Yaw(std::string_view bone) const {
    return engine::SignedAngle(Axis::Forward, engine::Flat(Game.Find(bone)->Forward()), Axis::Up);
  }
  void Portrait(std::string_view name) const {
    TakePicture(name, {0, 1.25f, 1.6f}, {0, 1.17f, 0}, {.Width = 360, .Height = 440, .FieldOfView = 26});
  }
  // The camera is placed relative to the model and not to the room, so it keeps her in the frame
  // when she walks.
  void FullFigure(std::string_view name, Vector3 from) const {
    const Vector3 middle = Game.Find("Model")->Position() + Axis::Up * 0.8f;
    TakePicture(name, middle + from, middle, {.Width = 480, .Height = 520, .FieldOfView = 42});
  }

  TestGame Game;
  Ref<IKManager> IK;
  Ref<engine::Animator> Animator;
};

TEST_F(LirraBody, HerEyesLeadHerHeadAndHerHeadLeadsHerBody) {
  IK->SetLookAtTarget(Game.Find("Ahead"), 0);
  Game.Run(2s);
  Portrait("lirra_glance_0");
  IK->SetLookAtTarget(Game.Find("Right"), 0);

  // The three checks fall 0.2, 0.5 and 2 s after the new target was set. First only the eyes have
  // moved, then the head, and at last the chest; by then the head has caught up and the eyes no
  // longer have to turn far within it.
  Game.Run(0.2s);
  Portrait("lirra_glance_1");
  EXPECT_GT(Yaw("SKLq_R_Eye") - Yaw("SKLq_C_Head"), 10);
  EXPECT_LT(Yaw("SKLq_C_Head"), 8);

  Game.Run(0.3s);
  Portrait("lirra_glance_2");
  EXPECT_GT(Yaw("SKLq_C_Head"), 25);
  EXPECT_LT(Yaw("SKLq_C_Chest"), 8);

  Game.Run(1.5s);
  Portrait("lirra_glance_3");
  EXPECT_GT(Yaw("SKLq_C_Chest"), 12);
  // Right lies at a bearing of about 61 degrees from the origin, which is inside the range of 50
  // to 66.
  EXPECT_NEAR(Yaw("SKLq_R_Eye"), 58, 8);
  EXPECT_LT(Yaw("SKLq_R_Eye") - Yaw("SKLq_C_Head"), 8);
}

TEST_F(LirraBody, PointsWithEitherHandAndLowersItOnTheAnswer) {
  for (const bool left : {true, false}) {
    const Ref<Object> target = Game.Find(left ? "Left" : "Right"),
                      hand = Game.Find(left ? "SKLq_L_Hand" : "SKLq_R_Hand");
    const auto miss = [&] {
      // The hands are mirrored: the left one points along its negative x axis, so its direction
      // has to be flipped before the angle to the target is measured.
      return Angle(hand->Right() * (left ? -1.0f : 1.0f), target->Position() - hand->Position());
    };
    IK->SetLookAtTarget(Game.Find("Ahead"), 0);
    Animator->SetTrigger(left ? "Common_DialogStartL" : "Common_DialogStartR");
    // The request is deferred, so the aim starts at an event in the clip that the trigger plays
    // and not before the arm is on its way. The null target below is deferred in the same way and
    // lets the hand go.
    IK->SetAimTarget(left, target, {}, 0.5f, true);
    Game.Run(2s);
    FullFigure(left ? "lirra_point_left" : "lirra_point_right", {0, 0.4f, 2.4f});
    EXPECT_LT(miss(), 6);

    Animator->SetTrigger("Common_DialogYes");
    IK->SetAimTarget(left, nullptr, {}, 0.3f, true);
    Game.Run(3s);
    EXPECT_GT(miss(), 40);
  }
}

TEST_F(LirraBody, HerHairSwingsAsSheSetsOffAndSettlesWhenSheStops) {
  const auto tip = [&] {
    // Measured in the head's own space, so that neither walking nor turning the head counts as a
    // swing of the hair.
    return Game.Find("SKLq_C_Head")->InverseTransformPoint(Game.Find("SKLq_R_Hair4")->Position());
  };
  const Vector3 hanging = tip();
  Animator->SetRootMotionCallback(nullptr);  // no order: the clips alone carry her
  Animator->SetApplyRootMotion(true);
  Animator->SetBool("Common_IsLocomotion", true);
  Animator->SetFloat("Common_Speed", 1);
  for (int i = 0; i < 4; ++i) {
    Game.Run(0.22s);
    FullFigure(engine::Format("lirra_hair_{0}", i), {2.4f, 0.3f, 0.3f});
    // A smaller z means that the tip trails behind the head, here by more than 4 cm after the
    // first 0.22 s.
    if (i == 0) EXPECT_LT(tip().z, hanging.z - 0.04f);
  }
  Animator->SetBool("Common_IsLocomotion", false);
  Game.Run(0.4s);
  FullFigure("lirra_hair_4", {2.4f, 0.3f, 0.3f});
  Game.Run(3s);
  EXPECT_LT(engine::Distance(tip(), hanging), 0.02f);
}

TEST_F(LirraBody, HerSummerModelMovesOnTheSameRig) {
  Game.Find("Lirra")->SetActive(false);
  Game.Load(
      "- {name: Summer, template: Partner/LirraEndingModel, components: [LocomotionSimpleAgent: {enabled: "
      "false}]}");
  Game.Find<engine::Animator>("Summer")->SetTrigger("Wave");
  Game.Run(1s);
  FullFigure("lirra_summer", {1.6f, 0.4f, 1.9f});
  FullFigure("lirra_summer_back", {1.2f, 0.4f, -2});
  const auto body = Game.Find<engine::SkinnedMeshRenderer>("Summer/Figure/Body");
  // Searched for under Summer, because the other model has a bone of the same name.
  const Vector3 hand = Game.Find("Summer")->FindRecursive("SKLq_R_Hand")->Position();
  EXPECT_GT(hand.y, 1.1f);
  // Some skinned vertex has to lie within 4 cm of the raised hand. A mesh left in its bind pose
  // would leave that place empty even though the bones move.
  EXPECT_TRUE(std::ranges::any_of(body->SkinnedPositions(),
                                  [&](Vector3 point) { return engine::Distance(point, hand) < 0.04f; }));
}

TEST_F(LirraBody, APauseFreezesEveryBone) {
  IK->SetLookAtTarget(Game.Find("Right"), 0);
  IK->GetIKEffector(IKManager::EffectorType::LeftHand)->Target = Game.Find("Left");
  // Half a weight would show a solver that runs on its own result during the pause: each repeat
  // would pull the hand further towards the target.
  IK->GetIKEffector(IKManager::EffectorType::LeftHand)->PositionWeight = 0.5f;
  Animator->SetTrigger("Wave");
  Game.Run(0.5s);
  const auto bones = [&] {
    std::vector<Vector3> points;
    // A point off the bone's origin also moves when the bone only turns or is scaled, which its
    // position alone would not show.
    Game.Find("Lirra")->Walk([&](Object& bone) { points.push_back(bone.TransformPoint(Vector3(0.1f))); });
    return points;
  };
  const std::vector<Vector3> before = bones();
  Game.Pause();
  Game.Run(2s);
  const std::vector<Vector3> after = bones();
  for (size_t i = 0; i < before.size(); ++i) EXPECT_LT(engine::Distance(before[i], after[i]), 1e-4f) << i;
}

TEST_F(LirraBody, WalksAndLooksWithoutAllocating) {
  IK->SetLookAtTarget(Game.Find("Right"), 0);
  IK->GrounderRigIK()->SetEnabled(true);
  Animator->SetBool("Common_IsLocomotion", true);
  Animator->SetFloat("Common_Speed", 0.8f);
  Animator->SetFloat("Common_Direction", 0.1f);
  // The first two seconds take up whatever is allocated once at the start, so the count covers
  // only the steady walk.
  Game.Run(2s);
  EXPECT_EQ(CountAllocations([&] { Game.Run(2s); }), 0);
}

}  // namespace
}  // namespace game
