/*
 * Checks how a controller moves, turns and syncs a body to a goal, first by direct requests and
 * then through timeline clips and level states. The fixture puts the phantom at the origin, adds
 * the controller to it and uses Mark, 4 m away, as the goal. Load has to come first in each of its
 * tests, because it fills the references that the rest relies on. A test then makes a request,
 * lets game time run and compares the pose with a value worked out from the share of time passed.
 * A sync replaces a move and is itself ended by a turn, and it holds the body's physics until it
 * ends.
 */
#include "engine/animation/animator_controller.h"
#include "engine/fsm/level_fsm.h"
#include "game/partner/commands/partner_ai.h"
#include "game/partner/gaze/partner_look_at_ai.h"
#include "game/partner/partner.h"
#include "game/stage/battle/arena.h"
#include "game/stage/battle/phantom_battle_action_controller.h"
#include "support/allocations.h"
#include "support/matchers.h"

namespace {

using namespace game;
using namespace test;
using engine::Euler;
using Controller = PhantomBattle_ActionController;
using Ease = Controller::EaseType;
using Way = Controller::Direction;
using Aim = Controller::TurnLocatorType;

class BattleMoves : public testing::Test {
 protected:
  void Load(std::string_view level = "") {
    LoadArena(Game, level);
    Body = Game.Find("Phantom");
    Mark = Game.Find("Mark");
    Mover = Body->AddComponent<Controller>();
  }
  /// The phantom with a body and three colliders, of which one is a trigger and one is off.
  void LoadWithPhysics(std::string_view level = "") {
    // The extra level text goes before Hull, so it has to be made of complete entries of its own.
    Load(std::string(level) + R"(
- name: Hull
  components: [Rigidbody: {useGravity: false}, BoxCollider, SphereCollider: {isTrigger: true}, CapsuleCollider: {enabled: false}]
  children: [{name: Fixed, components: [Rigidbody: {isKinematic: true}]}]
)");
    // Hull must hang below the phantom, since both the controller and Physics() look for bodies
    // and colliders among its children.
    Game.Find("Hull")->SetParent(Body.Get());
  }
  /// Whether "Hull" and "Fixed" are kinematic, then whether each collider is on.
  std::string Physics() const {
    // Bodies come first, then colliders. Untouched, the hull reads "dK110": Hull moves freely,
    // Fixed is kinematic, the box and the trigger are on and the capsule is off. During a sync it
    // reads "KK010", as the trigger is left on.
    std::string flags;
    for (const auto& body : Body->GetComponentsInChildren<engine::Rigidbody>())
      flags += body->IsKinematic() ? 'K' : 'd';
    for (const auto& collider : Body->GetComponentsInChildren<engine::Collider>())
      flags += collider->IsEnabled() ? '1' : '0';
    return flags;
  }

  TestGame Game;
  Ref<Object> Body, Mark;
  Ref<Controller> Mover;
};

TEST(BattleEase, FollowsItsCurves) {
  // A quarter and three quarters lie on either side of the middle, so both halves of the in-out
  // curves are tried. EaseInOutQuad, for example, gives 2 * 0.25² = 0.125 early and 1 - 2 * 0.25²
  // = 0.875 late. An unknown type jumps to the end value.
  const std::tuple<Ease, float, float> cases[] = {{Ease::Linear, 0.25f, 0.75f},
                                                  {Ease::EaseInQuad, 0.0625f, 0.5625f},
                                                  {Ease::EaseOutQuad, 0.4375f, 0.9375f},
                                                  {Ease::EaseInOutQuad, 0.125f, 0.875f},
                                                  {Ease::EaseInCubic, 0.015625f, 0.421875f},
                                                  {Ease::EaseOutCubic, 0.578125f, 0.984375f},
                                                  {Ease::EaseInOutCubic, 0.0625f, 0.9375f},
                                                  {Ease{9}, 1, 1}};
  CapturedLog log;
  for (const auto& [type, early, late] : cases) {
    EXPECT_FLOAT_EQ(Controller::Ease(0, 1, 0.25f, type), early);
    EXPECT_FLOAT_EQ(Controller::Ease(0, 1, 0.75f, type), late);
  }
  // One message for each of the two calls with the unknown type.
  EXPECT_EQ(log.Count("未対応EaseType: 9"), 2);
}

TEST_F(BattleMoves, CountOnlyTheTimeInAMoveableState) {
  Load();
  const Ref<engine::Animator> animator = Body->GetComponent<engine::Animator>();
  animator->SetController(engine::Load<engine::AnimatorController>("Phantom/PhantomController"));
  Mover->RequestMove(Mark, 1, Ease::EaseInQuad);
  Mover->RequestTurn(Mark, 1, Aim::LocatorFit, Ease::Linear, Way::Auto);
  // Twice the requested duration passes outside a moveable state. The requests must neither
  // progress nor run out in that time.
  Game.Run(2s);
  EXPECT_THAT(Body->Position(), IsNear({0, 0, 0}));

  animator->SetTrigger("BattleMove");
  Game.Step();
  Game.Run(0.5s);
  // Half the time under EaseInQuad is 0.5² = 0.25 of the 4 m, while the linear turn has done half
  // of its -90 degrees.
  EXPECT_THAT(Body->Position(), IsNear({1, 0, 0}, 0.01f)) << "the transition into the state counts";
  EXPECT_THAT(Body->Rotation(), IsTurnedAs(Euler(0, -45, 0)));
  // A frame in the middle of a move and a turn must not allocate memory.
  EXPECT_EQ(CountAllocations([this] { Game.Step(); }), 0);
  // The goal is followed while the move runs, so the body must end exactly where Mark is now and
  // not where it was at the request.
  Mark->SetPosition({4, 1, 2});
  Game.Run(0.51s);
  EXPECT_EQ(Body->Position(), Mark->Position());
  EXPECT_FALSE(Mover->IsMoving() || Mover->IsTurning());
}

TEST_F(BattleMoves, TurnTheWayThatIsAsked) {
  Load();
  // The goal's yaw, the direction, and the yaw half way.
  const std::tuple<float, Way, float> cases[] = {
      {-90, Way::Auto, -45},      {-90, Way::AntiClockwise, -45}, {-90, Way::Clockwise, 135},
      {90, Way::Clockwise, 45},   {90, Way::AntiClockwise, -135}, {270, Way::Clockwise, 135},
      {0, Way::AntiClockwise, 0}, {0.1f, Way::AntiClockwise, 180}};
  for (const auto& [goal, way, half_way] : cases) {
    // Each case has to start from no rotation, as the one before has left the body turned like its
    // goal.
    Body->SetRotation({});
    Mark->SetRotation(Euler(0, goal, 0));
    Mover->RequestTurn(Mark, 1, Aim::LocatorFit, Ease::Linear, way);
    Game.Run(0.5s);
    EXPECT_THAT(Body->Rotation(), IsTurnedAs(Euler(0, half_way, 0))) << goal << engine::EnumName(way);
    Game.Run(0.52s);
    EXPECT_THAT(Body->Rotation(), IsTurnedAs(Mark->Rotation()));
  }
}

TEST_F(BattleMoves, FaceATargetUnlessTheyStandOnIt) {
  Load();
  Mark->SetPosition({1, 1, 0});
  Mover->RequestTurn(Mark, 0, Aim::Target, Ease::Linear, Way::Auto);
  Game.Step();
  // Mark is one to the right and one up, which gives a yaw of 90 and a pitch of -45, negative
  // being upwards.
  EXPECT_THAT(Body->Rotation(), IsTurnedAs(Euler(-45, 90, 0)));

  // With the target at the body's own position there is no direction to face. The rotation must
  // stay as it is, while the turn still runs for its full time.
  Mark->SetPosition(Body->Position());
  Mover->RequestTurn(Mark, 1, Aim::Target, Ease::Linear, Way::Clockwise);
  Game.Run(0.9s);
  EXPECT_TRUE(Mover->IsTurning());
  EXPECT_THAT(Body->Rotation(), IsTurnedAs(Euler(-45, 90, 0)));
}

TEST_F(BattleMoves, OfNoDurationArriveEvenWhilePaused) {
  Load();
  Game.Pause();
  Game.Step();
  // A negative duration is treated like zero. Mark rises before each request, so the second one
  // has a distance to cover as well.
  for (const float duration : {0.0f, -1.0f}) {
    Mark->SetPosition(Mark->Position() + Axis::Up);
    Mover->RequestMove(Mark, duration, Ease::EaseInCubic);
    Game.Step();
    EXPECT_EQ(Body->Position(), Mark->Position());
  }
}

TEST_F(BattleMoves, EndWhereTheyAreWhenTheLocatorGoes) {
  Load();
  Mover->RequestMove(Mark, 1, Ease::Linear);
  Mover->RequestTurn(Mark, 1, Aim::Target, Ease::Linear, Way::Auto);
  Game.Run(0.5s);
  Mark->Destroy();
  Game.Step(2);
  EXPECT_FALSE(Mover->IsMoving() || Mover->IsTurning());
  // Half of the linear 4 m was done when Mark went, and the body stays there.
  EXPECT_NEAR(Body->Position().x, 2, 0.1f);

  Mover->StopMove();
  Mover->StopTurn();
  Mover->StopSync();
  // The whole list is compared, so the end of a move by a lost locator must not complain itself;
  // only the three stops with nothing to stop do.
  EXPECT_THAT(Game.Log().Complaints(),
              testing::ElementsAre("[Phantom] 移動していない", "[Phantom] 回転していない",
                                   "[Phantom] シンクロしていない"));
}

TEST_F(BattleMoves, ASyncClosesInAndThenRestoresOnlyWhatItPaused) {
  LoadWithPhysics();
  Mover->RequestMove(Mark, 1, Ease::Linear);
  Mover->RequestSync(Mark, 0.1f, 0.25f);
  // The repeated request finds the physics already paused. It must not take that for the original
  // state, or the last check would find the hull kinematic for good.
  Mover->RequestSync(Mark, 0.1f, 0.25f);
  EXPECT_FALSE(Mover->IsMoving());
  EXPECT_EQ(Physics(), "KK010");
  Game.Step(2);
  // Each frame covers a quarter of what is left: 1 of 4 in the first, then a quarter of the
  // remaining 3, which makes 1.75.
  EXPECT_THAT(Body->Position(), IsNear({1.75f, 0, 0}));
  Game.Run(0.1s);
  // After the 0.1 s the body no longer trails behind but sits exactly on its goal.
  EXPECT_EQ(Body->Position(), Mark->Position());
  EXPECT_THAT(Body->Rotation(), IsTurnedAs(Mark->Rotation()));

  Mover->RequestTurn(Mark, 1, Aim::Target, Ease::Linear, Way::Auto);
  EXPECT_FALSE(Mover->IsSyncing());
  // The turn has ended the sync. Hull is free and the box is on again, but Fixed stays kinematic
  // and the capsule off, as they were before it.
  EXPECT_EQ(Physics(), "dK110");
}

TEST_F(BattleMoves, ASyncWithoutItsParentLeavesNoPhysicsPaused) {
  LoadWithPhysics();
  Mover->RequestMove(Mark, 1, Ease::Linear);
  // Without a parent the request is refused before it touches anything: the move goes on and the
  // physics are not paused.
  Mover->RequestSync(nullptr, 0, 1);
  Mover->RequestMove(nullptr, 1, Ease::Linear);
  Game.Step();
  EXPECT_TRUE(Mover->IsMoving()) << "a request with no goal replaces nothing";
  EXPECT_EQ(Game.Log().Count("there is nothing to"), 2);
  EXPECT_EQ(Physics(), "dK110");

  Mover->RequestSync(Mark, 0, 1);
  // The parent goes after the physics have been paused, so the controller has to notice the loss
  // and restore them itself.
  Mark->Destroy();
  Game.Step(2);
  EXPECT_FALSE(Mover->IsSyncing());
  EXPECT_EQ(Physics(), "dK110");
}

TEST_F(BattleMoves, OnAnyOtherObjectAreIgnored) {
  Load();
  auto& stray = Mark->AddComponent<Controller>();
  // A duration of 0 would take Mark to the phantom in a single frame if the request were accepted.
  stray.RequestMove(Body, 0, Ease::Linear);
  stray.RequestSync(Body, 0, 1);
  Game.Step();
  EXPECT_TRUE(Game.Log().Has("未対応のSceneObject Mark"));
  EXPECT_THAT(Mark->Position(), IsNear({4, 0, 0}));
}

TEST_F(BattleMoves, KeepThePartnersMindsOffWhileEnabled) {
  Load("- template: Partner/Partner");
  const Ref<Partner> lirra = Partner::Instance();
  // Adds up two flags: 2 means that both of the partner's minds are on, 0 that both are off.
  const auto minds = [&] { return lirra->AI()->IsEnabled() + lirra->GetLookAtAI()->IsEnabled(); };
  EXPECT_EQ(minds(), 2) << "the phantom's controller is no business of hers";
  auto& hers = lirra->Owner().AddComponent<Controller>();
  EXPECT_EQ(minds(), 0);
  hers.RequestSync(Mark, 0, 1);
  // Disabling the controller also has to end the running sync, or her body would stay kinematic.
  hers.SetEnabled(false);
  EXPECT_EQ(minds(), 2);
  EXPECT_FALSE(lirra->Owner().GetComponent<engine::Rigidbody>()->IsKinematic());
}

TEST_F(BattleMoves, AMoveClipAsksOnceAndAStopClipEndsIt) {
  Load(R"(
- name: Script
  components:
    - PlayableDirector:
        timeline:
          - PhantomBattleMove: {for: 2, _ActionControllerHolder: /Phantom, _EndLocator: /Mark}
          - PhantomBattleTurn: {for: 2, _ActionControllerHolder: /Phantom, _Locator: /Mark, _TurnToLocatorPosition: true}
          - PhantomBattleMove: {for: 2, _ReferenceType: Partner, _EndLocator: /Mark}
          - PhantomBattleActionStop: {at: 1, _ActionControllerHolder: /Phantom}
)");
  const auto script = Game.Find<engine::PlayableDirector>("Script");
  script->Play();
  Game.Run(0.5s);
  // Going back to the start and resuming enters the clips again while their requests are still
  // running.
  script->SetTime(0);
  script->Pause();
  script->Resume();
  Game.Run(3s);
  // The stop at 1 s comes 1.5 s after the first request because of the jump back, so 1.5 / 2 of
  // the 4 m are done, and 67.5 of the 90 degrees. A second request at the jump would have ended at
  // 2.5 m instead.
  EXPECT_THAT(Body->Position(), IsNear({3, 0, 0}, 0.06f));
  EXPECT_THAT(Body->Rotation(), IsTurnedAs(Euler(0, 67.5f, 0), 1.5f));
  EXPECT_THAT(Game.Log().Complaints(), testing::IsEmpty());
}

TEST_F(BattleMoves, ASyncClipOutlastsTheBattlesPauseButNoOther) {
  Load(R"(
- name: Script
  components:
    - PlayableDirector:
        references: {FIGHTER: /Phantom}
        timeline:
          - PhantomBattleSyncTransform:
              {for: 1, _ActionControllerHolderRefType: GraphResolver, _ActionControllerResolveName: FIGHTER, _SyncFromTransform: /Mark}
    - LevelFsm:
        on: {HOLD: Holding, GO: Going}
        states:
          Waiting: {}
          Holding: {do: [PausePhantomBattle: {TimelineObject: .}]}
          Going: {do: [PausePhantomBattle: {TimelineObject: ., PauseFlag: false}]}
)");
  const auto script = Game.Find<engine::PlayableDirector>("Script");
  const auto logic = Game.Find<engine::LevelFsm>("Script");
  script->Play();
  Game.Step(2);
  // An ordinary pause of the director ends the sync, unlike the pause by level logic below.
  script->Pause();
  EXPECT_FALSE(Mover->IsSyncing());

  script->Resume();
  Game.Step(2);
  logic->SendEvent("HOLD");
  Mark->SetPosition({1, 2, 3});
  // Far longer than the clip's one second. The held sync must outlast that and still follow Mark
  // to its new place.
  Game.Run(3s);
  EXPECT_EQ(Body->Position(), Mark->Position());
  logic->SendEvent("GO");
  Game.Run(0.5s);
  EXPECT_TRUE(Mover->IsSyncing());
  // Once released, the clip goes on from where it was held, so its one second is over only now.
  Game.Run(0.6s);
  EXPECT_FALSE(Mover->IsSyncing());

  script->Play();
  Game.Step(2);
  logic->SendEvent("HOLD");
  // Stopping the director while the battle is held must still end the sync.
  script->Stop();
  EXPECT_FALSE(Mover->IsSyncing());
}

TEST_F(BattleMoves, LevelLogicWaitsForAMoveAndNotForAMissingController) {
  Load(R"(
- name: Logic
  components:
    - LevelFsm:
        states:
          Astray: {do: [PhantomBattleMoveToLocator: {ActionControllerObject: /Mark, LocatorObject: /Mark}], next: Going}
          Going: {do: [PhantomBattleMoveToLocator: {ActionControllerObject: /Phantom, LocatorObject: /Mark, Velocity: 2}], next: Staying}
          Staying: {do: [PhantomBattleMoveToLocator: {ActionControllerObject: /Phantom, LocatorObject: /Mark, Velocity: 0}], next: There}
          There: {}
)");
  const auto logic = Game.Find<engine::LevelFsm>("Logic");
  // Mark has no controller, so Astray passes on at once. Going needs 4 m / 2 = 2 s, which puts the
  // two checks just before and just after its end. Staying has a velocity of 0 and must finish
  // without a wait.
  Game.Run(1.9s);
  EXPECT_EQ(logic->ActiveStateName(), "Going");
  Game.Run(0.2s);
  EXPECT_EQ(logic->ActiveStateName(), "There");
  EXPECT_THAT(Body->Rotation(), IsTurnedAs(Mark->Rotation()));
}

}  // namespace
