/*
 * Checks how a battle is set up and led through its phases, and how level logic judges the timing
 * of an animation. In the phase tests Load builds the arena with three timelines, one level logic
 * and a manager whose phases come from the test. StartEvent opens the first phase, and SetSuccess
 * leads on only when it is given the number of the current one. The effects are read from which
 * objects are active and from the player's function mask. The later tests cover missing objects,
 * the phantom's own parts and the manager that hands those parts to a room.
 */
#include "game/scripting/timelines/playable_director_state.h"
#include "game/stage/battle/arena.h"
#include "game/stage/battle/phantom_battle_manager.h"
#include "support/matchers.h"
#include "support/pointing.h"

namespace {

using namespace game;
using namespace test;
using engine::LevelFsm;
using engine::PlayableDirector;
using Tag = PlayableDirectorState::State;

class BattlePhases : public testing::Test {
 protected:
  void Load(std::string_view phases) {
    // Starts from a full mask, so that any change seen later is the battle's doing.
    SeatPlayer(Game)->SetFunctionMask(Player::AllFunctions, false);
    // B takes over A's components through the YAML alias. The phases are pasted in as the last
    // value of the text, so they should be written as an inline list.
    LoadArena(Game, R"(
- {name: A, components: &script [PlayableDirector: {wrapMode: Loop}, PlayableDirectorState]}
- {name: B, components: *script}
- {name: C, components: [PlayableDirector]}
- {name: Check, components: [LevelFsm: {variables: {object PHANTOM_ANIMATOR: null}, states: {Idle: {}}}]}
- {name: Cheek, position: [1, 2, 3], scale: 2, components: [SphereCollider]}
- name: Battle
  components:
    - PhantomBattleManager:
        _Phantom: /Phantom
        _PhantomAnimator: Phantom/PhantomController
        _PhantomFaceCollider: /Cheek
        _Phases: )" + std::string(phases));
    Battle = Game.Find<PhantomBattleManager>("Battle");
    Game.Step();
  }
  std::string Active() const {
    std::string names;
    // The names are joined in this fixed order, so "" means that none of them is active.
    for (const char* name : {"A", "B", "C", "Check"}) names += Game.Find(name)->IsActive() ? name : "";
    return names;
  }
  // Read as a signed number, a full mask is -1, and -9 is a full mask without the bit worth 8.
  static int32_t Mask() { return static_cast<int32_t>(Player::Instance()->CurrentFunctionMask()); }

  TestGame Game;
  Ref<PhantomBattleManager> Battle;
};

TEST_F(BattlePhases, AreHandedThePhantomsParts) {
  Load("[{Directors: [/A, /B], FsmList: [/Check]}]");
  const Ref<Object> phantom = Game.Find("Phantom");
  const auto second = Game.Find<PlayableDirector>("B");
  // The scene sets the wrap mode to Loop, so it is the manager that has changed it. B is checked
  // because the set-up must reach every director of a phase and not just the first.
  EXPECT_EQ(second->GetWrapMode(), PlayableDirector::WrapMode::None);
  EXPECT_EQ(second->GetReferenceValue<engine::Animator>("PHANTOM_ANIMATOR"),
            phantom->GetComponent<engine::Animator>());
  EXPECT_EQ(second->GetReferenceValue<IKManager>("PHANTOM_IK"), phantom->GetComponent<IKManager>());
  EXPECT_EQ(second->GetReferenceValue<Object>("PHANTOM_ATTACH_BONE")->Name(), "SKLq_C_move_set");
  EXPECT_EQ(second->GetReferenceValue<Object>("PHANTOM_CHOKE_BONE")->Name(), "SKLq_R_weapon");
  // Level logic receives the phantom object itself, where a director receives its animator.
  EXPECT_EQ(*Game.Find<LevelFsm>("Check")->Variables().Find<Ref<Object>>("PHANTOM_ANIMATOR"), phantom);
  EXPECT_TRUE(phantom->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).IsName("Idle"));

  const Ref<Object> cheek = Game.Find("Cheek");
  // The collider is moved from its place in the scene onto the head, and must keep its size in the
  // world.
  EXPECT_THAT(cheek->Position(), IsNear(phantom->FindRecursive("SKLq_C_Head")->Position()));
  EXPECT_THAT(cheek->LossyScale(), IsNear({2, 2, 2}));

  Battle->Destroy();
  Game.Step(2);
  // The controller on the phantom must go together with the manager.
  EXPECT_FALSE(phantom->GetComponent<PhantomBattle_ActionController>());
}

TEST_F(BattlePhases, RunInOrderAndKeepThePointerUntilTheLast) {
  Load("[{Directors: [/A, /B], FsmList: [/Check]}, {}, {Directors: [/C]}]");
  EXPECT_EQ(Active(), "");
  Battle->StartEvent();
  // Names a phase that is not the current one, so it is refused and the first phase goes on.
  Battle->SetSuccess(1);
  // Only the first director of the phase is started; B and Check stay off until something else
  // switches them on.
  EXPECT_EQ(Active(), "A");
  EXPECT_EQ(Mask(), -9);

  // Switched on by hand, so that the end of the phase has to switch off all that belongs to it and
  // not only what the manager started.
  Game.Find("B")->SetActive(true);
  Game.Find("Check")->SetActive(true);
  Battle->SetSuccess(0);
  EXPECT_EQ(Active(), "") << "a phase with no timeline starts nothing";
  EXPECT_EQ(Game.Find<PlayableDirectorState>("B")->CurrentState(), Tag::Stop);
  // The empty phase does not pass by itself; it has to be reported as done like the others.
  Battle->SetSuccess(1);
  EXPECT_EQ(Active(), "C");
  EXPECT_EQ(Mask(), -9);

  Battle->SetSuccess(2);
  Battle->SetSuccess(3);
  Battle->SetSuccess(-1);
  // Three phases are numbered 0 to 2, so 3 means that all of them are over. Numbers reported after
  // that change nothing.
  EXPECT_EQ(Battle->CurrentPhaseNo(), 3);
  EXPECT_EQ(Mask(), -1);
  // The early 1, the late 3 and the -1 are the three refused reports.
  EXPECT_EQ(Game.Log().Count("現在動作していないイベントがクリア済みとされました"), 3);
  EXPECT_TRUE(Game.Log().Has("(Request PhaseNo=3)"));
}

TEST_F(BattlePhases, WithNoneThePlayerKeepsThePointer) {
  Load("[]");
  Battle->StartEvent();
  // With no phase to run, the mask must not be touched, as no last phase would ever give the
  // pointer back.
  EXPECT_EQ(Mask(), -1);
  EXPECT_TRUE(Game.Log().Has("the battle has no phases"));
}

TEST(BattleTiming, PassesOnlyInsideTheWindowOfEachLoop) {
  TestGame game;
  LoadArena(game, R"(
- name: Check
  components:
    - LevelFsm:
        variables: {object Fighter: /Phantom}
        on: {CALL: Judging}
        states:
          Failed: {}
          Passed: {}
          Judging:
            do:
              - PhantomBattleCheckStateTiming:
                  {AnimatorObject: $Fighter, StateName: hover, SucceededEvent: Passed, FailedEvent: Failed,
                   SuccessStateNormalizedTimeStart: 0.4, SuccessStateNormalizedTimeEnd: 0.6}
)");
  const auto check = game.Find<LevelFsm>("Check");
  // The event is handled at once, so the resulting state can be read right after it. CALL works
  // from any state, which allows one call after another.
  const auto passes_after = [&](Duration wait) {
    game.Run(wait);
    check->SendEvent("CALL");
    return check->ActiveStateName() == "Passed";
  };
  // A hover takes 4 s.
  EXPECT_FALSE(passes_after(1.5s));
  // The calls come 1.5, 1.7, 2.5 and 10 s into the hover, that is at 0.375, 0.425, 0.625 and 2.5
  // loops. Only the fraction counts against 0.4 to 0.6, so the second passes and so does the last,
  // at 0.5 of its third loop.
  EXPECT_TRUE(passes_after(0.2s));
  EXPECT_FALSE(passes_after(0.8s));
  EXPECT_TRUE(passes_after(7.5s));
  EXPECT_EQ(game.Log().Count("[NG] 時間外である (0.4 <= "), 2);

  check->Variables().Set("Fighter", game.Find("Mark"));
  // Mark has no animator to judge, which counts as a failure.
  EXPECT_FALSE(passes_after(0s));
  check->Variables().Set("Fighter", game.Find("Phantom"));
  game.Find<engine::Animator>("Phantom")->SetTrigger("Seize");
  // Shortly after the trigger the animator is still between two states, which fails for a reason
  // of its own. By the later call it has arrived in a state other than the hover.
  EXPECT_FALSE(passes_after(0.1s));
  EXPECT_TRUE(game.Log().Has("[NG] 遷移中である"));
  EXPECT_FALSE(passes_after(3s));
  EXPECT_TRUE(game.Log().Has("[NG] Stateが一致していない"));
}

TEST(BattleActions, FinishWhenWhatTheyNeedIsMissing) {
  TestGame game;
  game.Load(R"(
- name: Logic
  components:
    - LevelFsm:
        states:
          Trying: {do: [PausePhantomBattle: {TimelineObject: .}, PhantomBattleStartEvent, PhantomBattleSetSuccess], next: Done}
          Done: {}
)")
      .Step();
  // An action that never finished would keep the logic in Trying, so reaching Done shows that all
  // three give up at once.
  EXPECT_EQ(game.Find<LevelFsm>("Logic")->ActiveStateName(), "Done");
  EXPECT_TRUE(game.Log().Has("タイムラインを持っていません (SceneObject=Logic State=Trying)"));
}

TEST(Phantom, FindsOnlyThePartsThatItWasNotGiven) {
  TestGame game;
  game.Load("[{template: Phantom/Phantom, components: [Phantom: {_SkeletonRoot: null}]}]");
  // The list has to match exactly: only the part that was taken away is reported, and the bone
  // search below works all the same.
  EXPECT_THAT(game.Log().Complaints(),
              testing::ElementsAre("[Phantom] _SkeletonRoot は事前設定を推奨します"));
  EXPECT_TRUE(game.Find<Phantom>("Phantom")->FindBone("SKLq_C_Head"));
}

TEST(PhantomManager, HandsOverWhatTheRoomNames) {
  TestGame game;
  LoadArena(game, R"(
- {name: Cut, components: [PlayableDirector]}
- name: Logic
  components:
    - LevelFsm: {variables: {object Actor: null, object Hand: null, object Tail: /Mark}, states: {Idle: {}}}
    - PhantomManager:
        _Phantom: /Phantom
        _PhantomRoomAnimator: Phantom/PhantomController
        _AnimatorResolverName: ACTOR
        _SkeletonRootResolverName: BONES
        _Directors: [/Cut]
        _AnimatorVariableName: Actor
        _BoneToVariableList:
          - {BoneName: SKLq_R_weapon, VariableName: Hand}
          - {BoneName: NoSuchBone, VariableName: Tail}
          - {BoneName: SKLq_C_Head, VariableName: Undeclared}
        _FSMs: [.]
)");
  game.Step();
  const auto cut = game.Find<PlayableDirector>("Cut");
  EXPECT_TRUE(cut->GetReferenceValue<engine::Animator>("ACTOR")->GetCurrentStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(cut->GetReferenceValue<SkeletonRoot>("BONES"));
  EXPECT_FALSE(cut->FindReferenceValue(""));
  engine::FsmVariables& variables = game.Find<LevelFsm>("Logic")->Variables();
  EXPECT_EQ(*variables.Find<Ref<Object>>("Actor"), game.Find("Phantom"));
  EXPECT_EQ(*variables.Find<Ref<Object>>("Hand"), game.Find("SKLq_R_weapon"));
  // A bone that is not found leaves the variable with its earlier value instead of clearing it.
  EXPECT_EQ(*variables.Find<Ref<Object>>("Tail"), game.Find("Mark"));
  // A name that the logic does not declare is skipped and not added to its variables.
  EXPECT_FALSE(variables.Find("Undeclared"));
}

}  // namespace
