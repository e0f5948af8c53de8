/*
 * Runs small stage components in tiny levels and checks the poses, flags, velocities and log lines
 * they leave behind. WithThing builds the usual level, with the component on Thing beside a
 * partner, her hand and a camera; a test then steps or runs it and looks the objects up by name.
 * The ceiling test loads a level of its own into a SoundRig's game, because it listens for a sound
 * as well.
 */
#include "engine/physics/rigidbody.h"
#include "game/scripting/level.h"
#include "game/stage/utilities/object_switcher.h"
#include "game/stage/utilities/self_destroyers.h"
#include "support/matchers.h"
#include "support/sound_rig.h"

namespace test {
namespace {

using engine::Euler;
using engine::Format;
using engine::Vector3;

/// A partner with a hand, a camera, and "Thing" at the origin with these components.
Level WithThing(std::string_view components) {
  // Format turns doubled braces into single ones and puts the components in place of {0}. Hand
  // stands at (2, 1, 0) in the world, since its own position is added to Lirra's.
  return Level("", Format(R"(
    {{name: Lirra, position: [2, 0, 0], components: [StandInCharacter: Partner, SkeletonRoot],
      children: [{{name: Hand, position: [0, 1, 0], rotation: [0, 40, 0], scale: 3}}]}},
    {{name: Eye, position: [-4, 5, 0], components: [Camera]}},
    {{name: Thing, components: [{0}]}})",
                          components));
}

TEST(CopyTransform, TakesThePoseOfEachKindOfTarget) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"_TargetTransform: ../Lirra", "Lirra"},
      {"_CopyFrom: SpecificPartnerBone, _BoneName: Hand, _CopyTiming: Late", "Hand"},
      {"_CopyFrom: MainCamera", "Eye"},
  };
  for (const auto& [keys, name] : cases) {
    // The outer pair of each three braces becomes one literal brace and the inner {0} takes the
    // keys, so the first case reads CopyTransform: {_TargetTransform: ../Lirra}.
    Level level = WithThing(Format("CopyTransform: {{{0}}}", keys));
    level.Step(3);
    const auto thing = level.Find("Thing"), target = level.Find(name);
    // Place and turn are compared in the world but scale locally, so Thing must take Hand's own 3.
    EXPECT_THAT(thing->Position(), IsNear(target->Position())) << keys;
    EXPECT_THAT(thing->Rotation(), IsTurnedAs(target->Rotation())) << keys;
    EXPECT_THAT(thing->LocalScale(), IsNear(target->LocalScale())) << keys;
  }
  // A bone that Lirra lacks must be complained of once, not in each of the three steps.
  Level level = WithThing("CopyTransform: {_CopyFrom: SpecificPartnerBone, _BoneName: Tail}");
  level.Step(3);
  EXPECT_THAT(level.Log().Complaints(), testing::ElementsAre("PartnerはTailを持っていません : Object:Thing"));
}

TEST(LockToTransform, TurnsItsTargetOnlyInStepsThatMoveIt) {
  Level level =
      WithThing("LockToTransform: {_MoveTiming: Late, _TargetType: Partner, _LockWithRotation: true}");
  const auto thing = level.Find("Thing"), lirra = level.Find("Lirra");
  // Lirra starts at (2, 0, 0), so this step has to pull her to Thing at the origin.
  level.Step();
  EXPECT_THAT(lirra->Position(), IsNear({}));
  thing->SetRotation(Euler(0, 90, 0));
  level.Step();
  EXPECT_THAT(lirra->Rotation(), IsTurnedAs({}));
  // Even a centimetre counts as a move, and it brings along the turn that the step before held
  // back.
  thing->SetPosition({0, 0, 0.01f});
  level.Step();
  EXPECT_THAT(lirra->Rotation(), IsTurnedAs(Euler(0, 90, 0)));
}

TEST(FitTransform, FliesToTheBoneInItsTimeFollowsItAndFliesAgainWhenReEnabled) {
  Level level = WithThing("FitTransform: {_UpdateTiming: Late, _ReferenceType: Partner, _FitBoneName: Hand}");
  const auto thing = level.Find("Thing");
  // Thing starts at the origin and Hand is at (2, 1, 0), so after a quarter of a second it is half
  // way.
  level.Run(0.25s);
  EXPECT_THAT(thing->Position(), IsNear({1, 0.5f, 0}));
  // The flight is over by now, so a single step is enough to follow Hand to its new place.
  level.Run(0.3s);
  level.Find("Lirra")->SetPosition({5, 0, 0});
  level.Step();
  EXPECT_THAT(thing->Position(), IsNear({5, 1, 0}));
  // Hand is turned by 40 degrees, yet Thing keeps its own rotation.
  EXPECT_THAT(thing->Rotation(), IsTurnedAs({}));

  // Being enabled again starts a new flight from (1, 1, 0). Half way to Hand at (5, 1, 0) is (3,
  // 1, 0); without a new flight Thing would be at the hand already.
  thing->SetActive(false);
  thing->SetPosition({1, 1, 0});
  thing->SetActive(true);
  level.Run(0.25s);
  EXPECT_THAT(thing->Position(), IsNear({3, 1, 0}));
}

TEST(PatchTransformValues, RepairsOnlyWhatHasRunWild) {
  constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
  Level level = WithThing(
      "PatchTransformValues: {_IsFixOnInvalidValuesOnly: true, _IsFixPosition: true, "
      "_LocalPosition: [7, 8, 9], _IsFixRotation: true, _LocalRotation: [10, 20, 30]}");
  const auto thing = level.Find("Thing");
  // Each axis is judged by itself. In the second case NaN and 3e9 give way to 8 and 9, while the
  // sound 1 stays.
  const std::pair<Vector3, Vector3> cases[] = {
      {{1, 2, 3}, {1, 2, 3}}, {{1, NaN, 3e9f}, {1, 8, 9}}, {{1, 2, -engine::Infinity}, {1, 2, 9}}};
  for (const auto& [written, repaired] : cases) {
    thing->SetLocalPosition(written);
    level.Step(2);
    EXPECT_THAT(thing->LocalPosition(), IsNear(repaired));
  }
  // Two of the three cases need a repair. The second step after each finds sound values and must
  // not log again.
  EXPECT_EQ(level.Log().Count("[Thing] 座標値がおかしいので修正"), 2);

  EXPECT_THAT(thing->Rotation(), IsTurnedAs({}));
  thing->SetLocalRotation({NaN, NaN, NaN, NaN});
  level.Step();
  EXPECT_THAT(thing->Rotation(), IsTurnedAs(Euler(10, 20, 30)));
}

TEST(ObjectSwitcher, NeedsBothConditionsAndCanLeaveATargetAlone) {
  // Hall has not been cleared, so NotClear holds and Clear fails. A condition left out counts as
  // met, or the first entry could not switch Eye on. The empty entry has no target and must do no
  // harm.
  Level level = WithThing(R"(ObjectSwitcher: {_SwitchObjects: [
      {Condition1: {Type: NotClear, Param: Hall}, Target: ../Eye},
      {},
      {Condition2: {Type: Clear, Param: Hall}, Target: ../Lirra/Hand},
      {Condition1: {Type: Clear, Param: Hall}, Target: ../Lirra, IgnoreIfFalse: true}]})");
  level.Find("Eye")->SetActive(false);
  level.Find<game::ObjectSwitcher>("Thing")->Switch();
  EXPECT_TRUE(level.Find("Eye")->IsActive());
  EXPECT_FALSE(level.Find("Hand")->IsActive());
  // The condition of the last entry fails, which would switch Lirra off but for IgnoreIfFalse.
  EXPECT_TRUE(level.Find("Lirra")->IsActive());
}

TEST(PassingEffects, GoWhenTheirTimeIsUp) {
  // The duration ends after one second but the particles of the burst live for two, so the two
  // destroy conditions come true at different times.
  constexpr std::string_view Puff =
      "ParticleSystem: {main: {loop: false, duration: 1, rate: 0, burst: 50, lifetime: 2}}";
  const std::pair<std::string, Duration> cases[] = {
      {"SelfDestroyInNSeconds", 15s},
      {Format("{0}, ParticleSystemAutoDestroyer: {{_DestroyCondition: Duration}}", Puff), 1s},
      {Format("{0}, ParticleSystemAutoDestroyer: {{_DestroyCondition: Stopped}}", Puff), 2s},
  };
  for (const auto& [components, life] : cases) {
    Level level = WithThing(components);
    const auto thing = level.Find("Thing");
    // Checked 0.2 seconds before the end and 0.1 after it: for 15 seconds, at 14.8 and 15.1.
    level.Run(life - 0.2s);
    EXPECT_TRUE(thing) << components;
    level.Run(0.3s);
    EXPECT_FALSE(thing) << components;
  }
}

TEST(HangingCeilingController, PushesAlongItsOwnDiagonalWhateverItsMassEverySevenToEightSeconds) {
  SoundRig rig;
  TestGame& game = rig.Game;
  game.Load(R"(
- name: Ceiling
  rotation: [0, 90, 0]
  components:
    - Rigidbody: {mass: 500, useGravity: false}
    - BoxCollider
    - HangingCeilingController: {_TargetRigidbody: ., _SoundId: "Step[1-2]"})");
  const auto body = game.Find<engine::Rigidbody>("Ceiling");
  game.Run(7s);
  EXPECT_THAT(body->Velocity(), IsNear({}));
  // The first push comes at a random moment between seven and eight seconds, so the game runs
  // until the body moves.
  ASSERT_TRUE(game.RunUntil([&] { return !engine::IsZero(body->Velocity()); }, 1.1s));
  const float push = body->Velocity().y;
  // The push may go either way, hence the absolute value. The upper bound is an acceleration of 5
  // over one physics step, which a mass of 500 must not lessen.
  EXPECT_THAT(std::abs(push),
              testing::AllOf(testing::Gt(0.001f), testing::Le(5 * engine::Time::PhysicsStep)));
  // Turned by 90 degrees, the ceiling's own x axis points along the world's negative z, so (push,
  // push, 0) in its own axes becomes (0, push, -push).
  EXPECT_THAT(body->Velocity(), IsNear({0, push, -push}));
  EXPECT_THAT(PlayingSounds(), testing::ElementsAre(testing::StartsWith("Step")));
}

TEST(Billboard, TurnsToTheCameraWithoutTilting) {
  Level level = WithThing("Billboard");
  level.Step();
  // Eye is at (-4, 5, 0), so looking straight at it would give about (-0.62, 0.78, 0). The height
  // has to be dropped.
  EXPECT_THAT(level.Find("Thing")->Forward(), IsNear({-1, 0, 0}));
}

}  // namespace
}  // namespace test
