/*
 * Checks the seated player's body: how view, spine, arms and hands follow the simulated wearer,
 * how the chains behave as physics objects, and when the body's animator is rebound. Tests move
 * the wearer's head or controllers, step the game, and compare bones with their rest pose or with
 * the tracked point. Rebinding is seen through log lines, counted against an earlier count. Many
 * limits depend on elapsed frames, so the number of steps is part of what is tested.
 */
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "game/frame/vr/vr_manager.h"
#include "game/player/body/player_ik.h"
#include "game/player/seated_test.h"
#include "support/allocations.h"
#include "support/hearing.h"
#include "support/pictures.h"
#include "support/sanitizers.h"

namespace test {
namespace {

using namespace game;
using engine::Distance;

class Body : public SeatedTest {
 protected:
  engine::SimulatedWearer& Hands() { return Game.Device().Wearer(); }
  Ref<Object> Bone(std::string_view name) { return Player->Owner().FindRecursive(name); }
  Ref<Object> Chains() { return Game.Find("Player/ChainRoot/Chains"); }
  // The log keeps what was written earlier, so tests take this count first and compare the
  // difference.
  int Rebinds() { return Game.Log().Count("<Player> BodyAnimator Rebinded !"); }
};

TEST_F(Body, TheViewFollowsItUnlessFixed) {
  const Ref<Object> center = VRManager::Instance()->CameraCenter();
  Player->SetTransform({5, 0, 0}, {}, false);
  Game.Step();
  EXPECT_TRUE(engine::Same(center->Position(), {5, 1.2f, 0}));

  // Without CheckCameraPos in the mask, a last argument of false moves the body to 6 and leaves
  // the camera at 5. Passing true carries the view along even so, and does it within the call.
  Player->SetFunctionMask(Player::AllFunctions & ~Mask::CheckCameraPos, false);
  Player->SetTransform({6, 0, 0}, {}, false);
  Game.Step();
  EXPECT_EQ(center->Position().x, 5);
  Player->SetTransform({7, 0, 0}, {}, true);
  EXPECT_EQ(Player->LookTransform()->Position().x, 7);
}

TEST_F(Body, TheSpineBendsAfterTheHeadWhileTheHandsStay) {
  const Vector3 hand = Bone("LeftHand")->Position();
  Hands().Lean({0.15f, -0.03f, 0.1f});
  Wearer.Face(30, 0);
  const Ref<Object> face = Player->FaceTransform();
  // The head bone belongs 12 cm behind the face, so it is compared with that point and not with
  // the face itself.
  EXPECT_LT(Distance(Bone("Head")->Position(), face->TransformPoint({0, 0, -0.12f})), 0.04f);
  EXPECT_LT(engine::Angle(Bone("Head")->Forward(), face->Forward()), 0.1f);
  EXPECT_LT(Distance(Bone("LeftHand")->Position(), hand), 0.06f);
}

TEST_F(Body, EachArmFollowsItsControllerALittleAndNoFurther) {
  // The player is turned by 110 degrees so that a mix-up of world and body axes would show. The
  // hand's shift is turned back into body space before it is compared with `way`.
  Player->SetTransform({3, 0, 1}, engine::Euler(0, 110, 0), true);
  for (const bool right : {false, true}) {
    for (const Vector3& way : {Axis::Up, Axis::Down, Axis::Left, Axis::Right, Axis::Forward, Axis::Back}) {
      // Reset and a newly measured rest keep the shift from one direction out of the next.
      Player->Reset();
      Game.Step(2);
      const Ref<Object> hand = Bone(right ? "RightHand" : "LeftHand");
      const Vector3 rest = hand->Position();
      // The controller travels 50 times 1 cm, half a metre, while the hand may follow by 0.8 to 9
      // cm only.
      for (int frame = 0; frame < 50; ++frame) {
        (right ? Hands().RightHand() : Hands().LeftHand()).Position += way * 0.01f;
        Game.Step();
      }
      const float moved =
          engine::Dot(Player->Owner().InverseTransformDirection(hand->Position() - rest), way);
      EXPECT_THAT(moved, testing::AllOf(testing::Gt(0.008f), testing::Lt(0.09f)))
          << engine::Format("{0} {1}", right, way);
    }
  }
}

TEST_F(Body, AJumpOfTheControllerCountsAsASmallStep) {
  const float rest = Bone("RightHand")->Position().y;
  // A whole metre in one frame, as when tracking is lost and found, may move the hand by about 1
  // cm.
  Hands().RightHand().Position.y += 1;
  Game.Step(3);
  EXPECT_NEAR(Bone("RightHand")->Position().y - rest, 0.011f, 0.005f);
}

TEST_F(Body, AHandSwingsAndTwistsWithinItsLimits) {
  const Ref<Object> hand = Bone("RightHand");
  const Vector3 back_of_hand = hand->Up();
  // A roll of 200 degrees is the same as -160, so the hand stops at its twist limit on the
  // negative side, at -45.
  Hands().RightHand().Rotation = engine::Euler(0, 0, 200);
  Game.Step();
  EXPECT_NEAR(engine::SignedAngle(back_of_hand, hand->Up(), Axis::Forward), -45, 1);

  // A swing of 20 degrees lies within the limit and is followed exactly. The 85 degrees below are
  // not, and the hand stops near 38. The hand bone's Right axis is the one that points along the
  // controller's Forward.
  Hands().RightHand().Rotation = engine::Euler(-20, 0, 0);
  Game.Step();
  EXPECT_LT(engine::Angle(hand->Right(), Hands().RightHand().Rotation * Axis::Forward), 0.5f);
  Hands().RightHand().Rotation = engine::Euler(-85, 0, 0);
  Game.Step();
  EXPECT_NEAR(engine::Angle(hand->Right(), Axis::Forward), 38, 5);
}

TEST_F(Body, TheChainsHoldAndRattleThroughShakingAndTeleports) {
  // The chains need time to settle first, or their own falling would be taken for the rattle.
  Game.Run(4s);
  EXPECT_THAT(PlayingSounds(), testing::IsEmpty()) << "they have come to rest";
  Hands().ShakeHands();
  Game.Run(0.3s);
  EXPECT_THAT(PlayingSounds(), testing::Contains(testing::StartsWith("PlayerChain")).Times(1));

  // Each round jumps 10 m on and turns by 70 degrees, then shakes at once, so the joints are
  // loaded while they recover from the teleport.
  for (int round = 0; round < 8; ++round) {
    Player->SetTransform({10.0f * static_cast<float>(round), 0, 0},
                         engine::Euler(0, 70.0f * static_cast<float>(round), 0), true);
    Wearer.ShakeHands();
  }
  ASSERT_TRUE(Chains()->IsActive());
  // Measures from the far end of the last link, 3 cm along it, to the shackle: a chain that has
  // come apart or stretched leaves more than 1.5 cm.
  EXPECT_LT(Distance(Chains()->Find("Right/Link4")->TransformPoint({0, 0.03f, 0}),
                     Bone("RightShackle")->Position()),
            0.015f);
}

TEST_F(Body, ThrashingChainsAreHiddenUntilTheNextArea) {
  const auto thrash = [this](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // The velocity is set anew every frame, because the joints would otherwise brake the link at
      // once.
      Chains()->Find("Left/Link2")->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 40});
      Game.Step();
    }
  };
  // Five frames are too few to hide the chains. The three paused seconds after them must not be
  // added to the thrashing time.
  thrash(5);
  Game.Pause();
  Game.Run(3s);
  Game.Resume();
  EXPECT_TRUE(Chains()->IsActive()) << "a pause is no thrashing";

  thrash(400);
  EXPECT_FALSE(Chains()->IsActive());
  // Once hidden, the chains come back only after a Reset, and not in the same frame.
  Player->Reset();
  Game.Run(3s);
  EXPECT_TRUE(Chains()->IsActive());
}

TEST_F(Body, AStalledAnimatorIsReboundButStillHandsAreNoStall) {
  const int before = Rebinds();
  Game.Run(5s);
  Game.Pause();
  Game.Run(1s);
  Game.Resume();
  // Hands that keep still for five seconds, and a paused game, look much like a stalled animator
  // but must not cause a rebind.
  EXPECT_EQ(Rebinds(), before);

  // A disabled animator no longer moves the bones, which imitates the stall. Fifteen such frames
  // are tolerated, the sixteenth raises the flag, and within three more the rebind is done and the
  // flag cleared.
  Game.Find<engine::Animator>("Player/Body")->SetEnabled(false);
  Game.Step(15);
  EXPECT_FALSE(Player->IK()->IsOccurredAnimatorBug());
  Game.Step();
  EXPECT_TRUE(Player->IK()->IsOccurredAnimatorBug());
  Game.Step(3);
  EXPECT_EQ(Rebinds(), before + 1);
  EXPECT_FALSE(Player->IK()->IsOccurredAnimatorBug());
}

TEST_F(Body, RebindsOncePerAreaAndAgainAfterAnInterruptedOne) {
  const int before = Rebinds();
  // Showing the model again without a Reset before it must not rebind.
  Player->ShowOriginalModel(true);
  Game.Step(3);
  EXPECT_EQ(Rebinds(), before);

  Player->Reset();
  Player->ShowOriginalModel(true);
  // Deactivating the object cuts off the rebind just begun. The next ShowOriginalModel has to
  // start it over, yet only one may be completed in the end.
  Player->Owner().SetActive(false);
  Player->Owner().SetActive(true);
  Player->ShowOriginalModel(true);
  Game.Step(3);
  EXPECT_EQ(Rebinds(), before + 1);
}

TEST_F(Body, APatientRebindsItselfAndItsAccessoryFeedsBack) {
  Game.Load(R"(
- name: Patient
  components:
    - Animator
    - PlayerPatient: {_BodyAnimator: ., _IK: .}
    - PlayerIK:
        _LeftHandIK: {TipBone: Hand}
        _Accessories: [{ConnectAnchor: Hand, Item: Cuff, FeedbackTarget: Weight, YAxisFeedbackType: XZ, YAxisFeedbackScale: -2}]
  children: [{name: Hand}, {name: Cuff}, {name: Weight, position: [0, 1, 0]}]
)");
  Game.Find("Patient/Hand")->SetPosition({3, 0, 0});
  Game.Step();
  EXPECT_EQ(Game.Find("Cuff")->Position().x, 3);
  // The negative scale pushes the weight down, from 1 to 0.8, in the frame in which the hand moves
  // sideways. With the hand at rest it returns to exactly 1.
  EXPECT_FLOAT_EQ(Game.Find("Weight")->Position().y, 0.8f);

  // Twenty frames without animation are enough for the stall to be noticed and repaired, once and
  // no more.
  Game.Step(20);
  EXPECT_EQ(Game.Log().Count("<PlayerPatient> BodyAnimator Rebinded !"), 1);
  EXPECT_EQ(Game.Find("Weight")->Position().y, 1);
}

TEST_F(Body, IsSeenLookingDownAndCostsLittle) {
  Game.Load("[{template: Props/RoomSmall}, {template: Props/HangingLamp, position: [0, 3.2, 1]}]");
  Wearer.Face(0, 50);
  Game.Run(3s);
  const Picture with_body = TakePicture("player_looking_down");
  // Taken with body and chair visible; the second measurement below hides both, so the difference
  // is what they cost.
  const int calls = MeasureFrame().DrawCalls;
  // A sanitizer also counts what the physics library takes for the moving chains.
  if (!IsSanitized) EXPECT_EQ(CountAllocations([this] { Game.Step(10); }), 0);

  // Samples the sleeve a little past the middle between lower arm and hand, at a point projected
  // into the picture.
  const Color sleeve =
      with_body.At(engine::Lerp(Bone("LeftLowerArm")->Position(), Bone("LeftHand")->Position(), 0.55f));
  EXPECT_GT(sleeve.G, sleeve.R) << "green, over a floor of wood";

  Player->ShowOriginalModel(false);
  Player->ShowChairModel(false);
  EXPECT_LE(calls - MeasureFrame().DrawCalls, 32);
}

}  // namespace
}  // namespace test
