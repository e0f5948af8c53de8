/*
 * Springs that trail a moving parent, and bones that copy a share of another bone's turn, are
 * checked on small text scenes. The tests move a parent, step the game so that the managers act,
 * and compare the result with positions and angles worked out by hand.
 */
#include "game/body/springs/spring_manager.h"
#include "support/matchers.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace test;

constexpr std::string_view Braid = R"(
- name: Head
  components:
    - SpringManager:
        StiffnessForce: 0.02
        StiffnessCurve: [[1, 1], [3, 3]]
        DragForce: 0.4
        DragCurve: [[0, 1]]
        SpringBones: [One, One/Two, Stub]
  children:
    - name: One
      components: [SpringBone: {Child: Two, BoneAxis: [0, -1, 0], SpringForce: 0}]
      children:
        - name: Two
          position: [0, -0.2, 0]
          components: [SpringBone: {Child: Tip, BoneAxis: [0, -1, 0], SpringForce: 0, Colliders: [/Ball]}]
          children: [{name: Tip, position: [0, -0.2, 0]}]
    - {name: Stub, rotation: [0, 30, 0], components: [SpringBone]}
- {name: Ball, position: [9, 0, 0], scale: 2, components: [SpringSphereCollider: {Radius: 0.1, Center: [0.5, 0, 0]}]}
)";

TEST(Springs, TrailTheBodyKeepTheirLengthHoldInAPauseAndSettle) {
  TestGame game;
  game.Load(Braid).Step();
  const auto manager = game.Find<SpringManager>("Head");
  EXPECT_EQ(manager->Segments().size(), 2u);
  // The middle one of three bones reads the curve halfway between its keys, at time 2, so the
  // force is 0.02 * 2 = 0.04.
  EXPECT_FLOAT_EQ(game.Find<SpringBone>("Two")->StiffnessForce, 0.04f);

  game.Find("Head")->SetPosition({0.1f, 0, 0});
  game.Step();
  const Vector3 tip = game.Find("Tip")->Position();
  // Two lags at (0, -0.2, 0) while its parent moves 0.1 along x, which leaves (-0.1, -0.2, 0);
  // stiffness adds 0.02 downwards, and the sum is brought back to the bone's length of 0.2.
  EXPECT_THAT(game.Find("Two")->Position(),
              IsNear(Vector3(0.1f, 0, 0) + engine::Normalized(Vector3(-0.1f, -0.22f, 0)) * 0.2f));
  EXPECT_THAT(game.Find("Stub")->Rotation(), IsTurnedAs(engine::Euler(0, 30, 0))) << "it has no child";
  game.Pause();
  game.Run(1s);
  EXPECT_THAT(game.Find("Tip")->Position(), IsNear(tip));
  game.Resume();
  game.Run(2s);
  EXPECT_THAT(game.Find("Tip")->Position(), IsNear({0.1f, -0.4f, 0}));

  game.Find("Head")->SetPosition({-50, 0, 0});
  // Without the reset the braid would trail behind the jump instead of hanging at rest after one
  // step.
  manager->Reset();
  game.Step();
  EXPECT_THAT(game.Find("Tip")->Position(), IsNear({-50, -0.4f, 0}));
}

TEST(Springs, AScaledColliderMovesButKeepsItsRadius) {
  TestGame game;
  game.Load(Braid);
  game.Find("Ball")->SetPosition({-0.9f, -0.4f, 0});
  game.Run(2s);
  // The scale carries the centre to -0.9 + 2 * 0.5 = 0.1 but leaves the radius at 0.1; a doubled
  // radius would hold the tip at least 0.2 away.
  EXPECT_NEAR(engine::Distance(game.Find("Tip")->Position(), Vector3(0.1f, -0.4f, 0)), 0.15f, 0.005f);

  Vector3 pushed;
  // The radii add up to exactly the distance of 1: a sphere takes this touch as a miss, a capsule
  // without length as a hit.
  EXPECT_FALSE(SpringSphereCollider::CheckHit({}, 0.5f, {1, 0, 0}, 0.5f, pushed));
  EXPECT_TRUE(SpringCapsuleCollider::CheckHit({}, {}, 0.5f, {1, 0, 0}, 0.5f, pushed));
  EXPECT_TRUE(SpringCapsuleCollider::CheckHit({}, {0, 4, 0}, 0.5f, {0.2f, 3, 0}, 0.5f, pushed));
  EXPECT_THAT(pushed, IsNear({1, 3, 0}));
}

TEST(Springs, ALoneBoneTakesTheStartOfTheCurves) {
  TestGame game;
  game.Load(
          "- {name: Tuft, components: [SpringBone, SpringManager: {DragForce: 1, DragCurve: [[0, 0.3], [1, "
          "1]], SpringBones: [.]}]}")
      .Step();
  EXPECT_EQ(game.Find<SpringBone>("Tuft")->DragForce, 0.3f);
}

TEST(SubBone, TakesItsShareOfTheTargetsTurnSinceTheStart) {
  TestGame game;
  game.Load(R"(
- {name: Wrist, rotation: [0, 20, 0], components: [SubBoneManager: {SubBones: [/Half, /Against]}]}
- {name: Half, components: [SubBone: {TargetBone: /Wrist, RotateY: {TargetAxis: Y, Weight: 0.5}}]}
- {name: Against, components: [SubBone: {TargetBone: /Wrist, RotateZ: {TargetAxis: Y, Weight: -1}}]}
- {name: Still, rotation: [5, 0, 0], components: [SubBone: {TargetBone: /Wrist, RotateY: {Weight: 1}}]}
- {name: Loose, components: [SubBone]}
)")
      .Step();
  // The wrist turns by 80 - 20 = 60 degrees, so Half gets 0.5 * 60 = 30 about Y and Against gets
  // -60 about Z. Still has no TargetAxis and keeps its pose.
  game.Find("Wrist")->SetLocalEulerAngles({0, 80, 0});
  game.Step(3);
  EXPECT_THAT(game.Find("Half")->Rotation(), IsTurnedAs(engine::Euler(0, 30, 0)));
  EXPECT_THAT(game.Find("Against")->Rotation(), IsTurnedAs(engine::Euler(0, 0, -60)));
  EXPECT_THAT(game.Find("Still")->Rotation(), IsTurnedAs(engine::Euler(5, 0, 0)));
  EXPECT_THAT(game.Log().Complaints(), testing::ElementsAre("LooseにTargetBoneが設定されていません"));
}

}  // namespace
}  // namespace game
