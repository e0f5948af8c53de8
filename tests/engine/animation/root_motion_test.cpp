/*
 * Checks that movement keyed on a clip's root moves the actor instead of the pose, and that target
 * matching corrects it on time. The tests share one walker, whose clips are placed in the blend at
 * the speeds they really have, so setting Speed or Turn asks directly for that many metres or
 * degrees a second. Root motion must be switched on first; after that it moves the actor, unless a
 * callback is set, which then decides what to do with the offered position.
 */
#include "animator_rig.h"

namespace engine {
namespace {

using namespace test;

// Walk covers 1.4 m in 0.7 s, hence its place at Speed 2, and Spin turns 280 degrees in 0.7 s,
// hence 400. The three clips last equally long, so one cycle is 0.7 s for any mix. Changing a
// length or key without its blend position breaks the expected distances.
constexpr std::string_view Walker = R"(
  rootMotion: Root
  parameters: {Speed: Float, Turn: Float}
  clips:
    Stand: {length: 0.7, loop: true}
    Walk: {loop: true, tracks: [{path: Root, property: position, keys: [[0, [0, 0.1, 0]], [0.7, [0, 0.1, 1.4]]]}]}
    Spin: {loop: true, tracks: [{path: Root, property: rotation, keys: [[0, [0, 0, 0]], [0.7, [0, 280, 0]]]}]}
  layers:
    - name: Base
      states:
        - name: move
          blend: [Turn, Speed]
          motions: [{at: [0, 0], clip: Stand}, {at: [0, 2], clip: Walk}, {at: [400, 0], clip: Spin}]
)";

TEST(RootMotion, MovesAsFastAsTheParametersSayAcrossLoopsAndStaysOutOfThePose) {
  AnimatorRig rig(Walker);
  const Ref<Object> actor = rig.Game.Find("Actor");
  rig.Animator->SetFloat("Speed", 1);
  rig.Game.Run(1s);
  EXPECT_THAT(actor->Position(), IsNear({})) << "not applied";

  rig.Animator->SetApplyRootMotion(true);
  rig.Game.Run(3s);
  EXPECT_THAT(actor->Position(), IsNear({0, 0, 3}, 1e-3f));
  // The forward travel is taken out of the pose, but the height stays in it: half Stand and half
  // Walk give 0.05.
  EXPECT_THAT(rig.Game.Find("Root")->LocalPosition(), IsNear({0, 0.05f, 0}));

  // Half a circle to the right, of 1 m/s at 90 degrees a second.
  rig.Animator->SetFloat("Turn", 90);
  rig.Game.Run(2s);
  EXPECT_THAT(actor->Rotation(), IsTurnedAs(Euler(0, 180, 0)));
  // Two metres along half a circle mean a radius of 2 / Pi, so the actor ends one diameter, 4 /
  // Pi, to the side and no further forward.
  EXPECT_THAT(actor->Position(), IsNear({4 / Pi, 0, 3}, 0.02f));
  EXPECT_THAT(rig.Game.Find("Root")->LocalRotation(), IsTurnedAs({}));
}

TEST(RootMotion, WithACallbackTheAnimatorMovesNothingAndCallsItEvenWhilePaused) {
  AnimatorRig rig(Walker);
  const Ref<Object> actor = rig.Game.Find("Actor");
  std::vector<Vector3> offered;
  rig.Animator->SetApplyRootMotion(true);
  rig.Animator->SetFloat("Speed", 2);
  rig.Animator->SetRootMotionCallback([&] { offered.push_back(rig.Animator->RootPosition()); });
  actor->SetPositionAndRotation({5, 0, 0}, Euler(0, 90, 0));
  rig.Game.Step(2);
  rig.Game.Pause();
  rig.Game.Step();
  const auto one_step_on = IsNear({5 + 2 * Time::FrameLength, 0, 0});
  // The actor faces +x and is never moved, so both running frames offer the same point, one
  // frame's travel ahead. The paused frame offers the actor's own position.
  EXPECT_THAT(offered, testing::ElementsAre(one_step_on, one_step_on, IsNear({5, 0, 0})));
  EXPECT_THAT(actor->Position(), IsNear({5, 0, 0}));
}

TEST(MatchTarget, BringsThePartOntoItsTargetOnTimeWhateverTheRootMotion) {
  AnimatorRig rig(Walker);
  const Ref<Object> hand = rig.Game.Find("Hand");
  rig.Animator->SetApplyRootMotion(true);
  rig.Animator->SetFloat("Speed", 1);
  rig.Game.Run(1.5s);
  const float height = hand->Position().y;
  const Pose target{{3, 7, -2}, Euler(0, 120, 0)};
  // The weights {1, 0, 1} leave the height alone, so the target's 7 is ignored. The state is at
  // 1.5 / 0.7 = 2.14 cycles, so 0.5 and 1.5 are counted from the start of the current cycle and
  // mean 2.5 and 3.5. After another 0.2 s it is at 2.43, still too early.
  rig.Animator->MatchTarget({target, AvatarTarget::RightHand, {1, 0, 1}, 1, 0, 0.5f, 1.5f});
  rig.Game.Run(0.2s);
  EXPECT_NEAR(hand->Position().x, -1, 1e-4f) << "before its start time";

  Vector3 last = hand->Position();
  while (rig.Animator->IsMatchingTarget()) {
    rig.Game.Step();
    // The exchange hands back the previous position while storing the new one, so this bounds the
    // travel per frame and a snap onto the target would fail.
    EXPECT_LT(Distance(std::exchange(last, hand->Position()), hand->Position()), 0.2f);
  }
  EXPECT_NEAR(rig.Animator->GetCurrentStateInfo(0).NormalizedTime, 3.5f, 0.03f);
  EXPECT_THAT(hand->Position(), IsNear({3, height, -2}));
  EXPECT_THAT(hand->Rotation(), IsTurnedAs(target.Rotation));
}

}  // namespace
}  // namespace engine
