/*
 * Animator state behaviours and timeline clips are run on a posed stick figure, and their effect
 * is read from the IK solvers, the animator or the scene. StateWith builds a controller around the
 * behaviours under test, Fire enters or leaves their state, and Director adds a timeline with the
 * clips under test. Timings are counted from the frame in which Fire takes effect, so the tests
 * depend on the two-second clip and the quarter-second transitions given here.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/timeline/playable_director.h"
#include "game/scripting/bridge/fsm_to_timeline_variables.h"
#include "posed_figure.h"

namespace game {
namespace {

using namespace test;

/// "Go" enters the two-second state that carries the behaviour; it is left at its end, or on "Leave" in 0.25
/// s.
std::string StateWith(std::string_view behaviours, std::string_view tracks = "") {
  // Format turns doubled braces into single ones and puts the behaviours at {0} and the clip's
  // tracks at {1}. The state can also be entered from itself, which lets two runs of the same
  // behaviour overlap for 0.25 s.
  return engine::Format(R"(
  rootMotion: Root
  parameters: {{Go: Trigger, Leave: Trigger, Count: Int, Spare: Trigger}}
  clips: {{Act: {{length: 2, tracks: [{1}]}}}}
  layers:
    - name: Base
      states:
        - {{name: idle, transitions: [{{to: act, when: [Go]}}]}}
        - name: act
          clip: Act
          behaviours: [{0}]
          transitions:
            - {{to: act, when: [Go], duration: 0.25}}
            - {{to: idle, when: [Leave], duration: 0.25}}
            - {{to: idle, exitTime: 1}}
)",
                        behaviours, tracks);
}

// The step lets the animator take the trigger at once, so a following Run counts from the start of
// the state or transition.
void Fire(PosedFigure& figure, const char* trigger) {
  figure.Animator->SetTrigger(trigger);
  figure.Game.Step();
}

TEST(OverwriteLookAtIKWeights, BlendsInAndOutAndFollowsATransitionThatCutsItShort) {
  PosedFigure figure(StateWith(
      "OverwriteLookAtIKWeights: {_OperationHeadWeightX: AlwaysZero, _OperationEyesWeightX: MotionCurve}",
      "{path: LookWeight, property: position, keys: [[0, [-0.004, 0, 0]]]}"));
  const IKSolverAdvancedLookAt& solver = figure.LookSolver();
  Fire(figure, "Go");
  // The waits add up to 0.25, 1, 1.75 and 2.25 s: half blended in, fully in, half blended out, and
  // past the state's end. The head weight goes from 0.5 to 0 and back.
  for (const auto [wait, head] : {std::pair(0.25s, 0.25f), {0.75s, 0}, {0.75s, 0.25f}, {0.5s, 0.5f}}) {
    figure.Game.Run(wait);
    EXPECT_NEAR(solver.HeadWeightX, head, 1e-3f);
    // The locator's -0.004 reads as a weight of 0.4, and the eyes start from 1. At half blend the
    // head is at 0.25 and the eyes at 0.4 + 1.2 * 0.25 = 0.7, midway between the two.
    EXPECT_NEAR(solver.EyesWeightX, 0.4f + 1.2f * head, 1e-3f);
    EXPECT_EQ(solver.HeadWeightY, 0.5f);
  }

  Fire(figure, "Go");
  figure.Game.Run(1s);
  Fire(figure, "Leave");
  figure.Game.Run(0.125s);
  // Half of the 0.25 s transition has passed, but the weight has come back only an eighth of the
  // way: 0.5 * 0.125 = 0.0625. A linear return would give 0.25.
  EXPECT_NEAR(solver.HeadWeightX, 0.5f * 0.125f, 1e-3f);
  figure.Game.Run(0.2s);
  EXPECT_EQ(solver.HeadWeightX, 0.5f);
}

TEST(OverwriteLookAtIKWeights, AZeroWindowIsCompleteAndAnInterruptMayLeaveTheWeightBehind) {
  // Start and end of the blend are both 0, so there is no span to divide by and the blend has to
  // count as complete from the first frame, even with the game paused.
  PosedFigure figure(
      StateWith("OverwriteLookAtIKWeights: {_OperationBodyWeightY: AlwaysZero, _BlendStartTime: 0, "
                "_BlendEndTime: 0, _DontRevertBlendOnInterrupt: true}"));
  Fire(figure, "Go");
  figure.Game.Pause();
  figure.Game.Step();
  EXPECT_EQ(figure.LookSolver().BodyWeightY, 0);
  figure.Game.Resume();
  Fire(figure, "Leave");
  figure.Game.Run(1s);
  // The interrupt leaves the weight at 0. The next run is played to its end and must still bring
  // back 0.5, not the 0 it found on entering.
  EXPECT_EQ(figure.LookSolver().BodyWeightY, 0);
  Fire(figure, "Go");
  figure.Game.Run(2.1s);
  EXPECT_EQ(figure.LookSolver().BodyWeightY, 0.5f);
}

TEST(FootLockIKWeight, PinsTheFootFromTheMomentItsCurveReachesOne) {
  for (const bool mirror : {false, true}) {
    // The locator's z is read as a hundredfold weight: it climbs to 1.01 at 0.5 s, holds until 1 s
    // and falls to 0.5 at 2 s. It drives the left foot, or the right one when mirrored.
    PosedFigure figure(StateWith(
        engine::Format("FootLockIKWeight: {{Mirror: {0}, _OperationLeftFootPositionWeight: MotionCurve, "
                       "_OperationRightFootPositionWeight: MotionCurve}}",
                       mirror ? "true" : "false"),
        "{path: FootLock, property: position, keys: [[0, [0, 0, 0]], [0.5, [0, 0, 0.0101]], [1, [0, 0, "
        "0.0101]], [2, [0, 0, 0.005]]]}"));
    engine::BipedSolver& solver = figure.IK->RigIK()->Solver;
    const engine::IKEffector& held = mirror ? solver.RightFootEffector : solver.LeftFootEffector;
    const Ref<Object> foot = figure.Game.Find(mirror ? "RightFoot" : "LeftFoot");
    Fire(figure, "Go");
    figure.Game.Find("Walker")->SetPosition({0, 0, 1});
    figure.Game.Run(0.4s);
    // At 0.4 s the curve already stands at about 0.81, yet the foot is not held until the curve
    // reaches one.
    EXPECT_EQ(held.PositionWeight, 0);

    figure.Game.Run(0.2s);
    figure.Game.Find("Walker")->SetPosition({0, 0, 1.1f});
    figure.Game.Step();
    // The lock took hold while the walker stood at z = 1, so the held foot stays there as the body
    // moves on to 1.1, and the other foot goes along.
    EXPECT_NEAR(foot->Position().z, 1, 1e-3f);
    EXPECT_NEAR(figure.Game.Find(mirror ? "LeftFoot" : "RightFoot")->Position().z, 1.1f, 1e-3f);
    figure.Game.Run(0.9s);
    // Once locked, the weight follows the curve down instead of letting go below one: about 1.5 s
    // in, it is midway between 1.01 and 0.5.
    EXPECT_NEAR(held.PositionWeight, 0.75f, 0.02f);
    figure.Game.Run(0.6s);
    EXPECT_EQ(held.PositionWeight, 0);
  }
}

TEST(SetAnimatorParameter, AGivenTimeSetsOnceOrAtAnEarlierExit) {
  PosedFigure figure(StateWith(
      "SetAnimatorParameter: {_ActionTiming: OnGivenTime, _NormalizedTime: 0.5, _ParameterName: Count, "
      "_IntValue: 3}, "
      "SetAnimatorParameter: {_ParameterName: Spare}, SetAnimatorParameter: {_ParameterName: Absent}"));
  // Spare is raised beforehand so that its clearing on entry can be seen: the second behaviour
  // names it without giving a value. Absent is no parameter of the controller and must not disturb
  // the others.
  figure.Animator->SetTrigger("Spare");
  Fire(figure, "Go");
  EXPECT_FALSE(figure.Animator->GetBool("Spare"));
  // The given time of 0.5 falls at 1 s of the two-second state, between the checks at 0.9 and 1.1
  // s.
  figure.Game.Run(0.9s);
  EXPECT_EQ(figure.Animator->GetInteger("Count"), 0);
  figure.Game.Run(0.2s);
  EXPECT_EQ(figure.Animator->GetInteger("Count"), 3);
  // Putting the count back to 0 shows that neither the remaining frames nor the state's exit set
  // it a second time.
  figure.Animator->SetInteger("Count", 0);
  figure.Game.Run(2s);
  EXPECT_EQ(figure.Animator->GetInteger("Count"), 0);

  // Leaving at once ends the state after 0.25 s, long before its given time, so here the exit has
  // to set the value.
  Fire(figure, "Go");
  Fire(figure, "Leave");
  figure.Game.Run(0.3s);
  EXPECT_EQ(figure.Animator->GetInteger("Count"), 3);
}

TEST(MoveByRootMotion, MovesTheParentOnceAFrameEvenWhileTwoSuchStatesOverlap) {
  PosedFigure figure(StateWith("MoveByRootMotion",
                               "{path: Root, property: position, keys: [[0, [0, 0, 0]], [2, [0, 0, 2]]]}"));
  Fire(figure, "Go");
  figure.Game.Run(0.5s);
  // The state is entered again while it plays, so two instances of the behaviour run side by side
  // for 0.25 s. The root curve moves 1 m a second; if both applied it, the walker would end up
  // beyond the expected 1.5 m.
  figure.Animator->SetTrigger("Go");
  figure.Game.Run(1s);
  EXPECT_TRUE(figure.Animator->ApplyRootMotion());
  EXPECT_THAT(figure.Game.Find("Walker")->Position(), IsNear({0, 0, 1.5f}, 1e-3f));
  EXPECT_THAT(figure.Game.Find("Figure")->LocalPosition(), IsNear({}));
  figure.Game.Run(1.5s);
  EXPECT_FALSE(figure.Animator->ApplyRootMotion());
}

TEST(RootMotionSwitches, ActAsTheirStateIsEnteredAndAreNotUndoneByItsEnd) {
  for (const bool apply : {true, false}) {
    PosedFigure figure(StateWith(std::string(apply ? "ApplyRootMotion" : "DisapplyRootMotion") +
                                 ", AnimatorStateComment: {_AnimatorStateComment: Switches it}"));
    // Starting from the opposite setting makes the switch visible; the three seconds that follow
    // go past the end of the state.
    figure.Animator->SetApplyRootMotion(!apply);
    Fire(figure, "Go");
    EXPECT_EQ(figure.Animator->ApplyRootMotion(), apply);
    figure.Game.Run(3s);
    EXPECT_EQ(figure.Animator->ApplyRootMotion(), apply);
  }
}

TEST(SetIsKinematic, TakesOnlyThePartnerOutOfThePhysicsAndARebindPutsHerBack) {
  PosedFigure figure(StateWith("SetIsKinematic: {Target: Player}, SetIsKinematic: {Target: Partner}"),
                     "- {name: Partner, components: [Rigidbody, SphereCollider]}");
  figure.Game.Find("Partner")->AddComponent<StandInPartner>();
  const auto body = figure.Game.Find<engine::Rigidbody>("Partner");
  const auto collider = figure.Game.Find<engine::Collider>("Partner");
  Fire(figure, "Go");
  EXPECT_TRUE(body->IsKinematic() && !collider->IsEnabled());
  EXPECT_THAT(figure.Game.Log().Complaints(), testing::ElementsAre("Player 未対応"));
  // The rebind comes while the state is still playing, so the body and collider have to be
  // restored without the state reaching its end.
  figure.Animator->Rebind();
  EXPECT_TRUE(!body->IsKinematic() && collider->IsEnabled());
}

std::string Director(std::string_view timeline) {
  // The name HER is a reference held by the director, through which clips can find the figure
  // without a path of their own. The timeline's entries go in at {0}.
  return engine::Format(
      "- {{name: Director, components: [FsmToTimelineVariables, BindObjectOnDemand, "
      "PlayableDirector: {{references: {{HER: /Walker/Figure}}, timeline: [{0}]}}]}}",
      timeline);
}

TEST(AnimatorMatchTarget, ArrivesAsEachClipEndsAndStopsOrCompletesWhenLeftEarly) {
  PosedFigure figure(StateWith(""),
                     Director("AnimatorMatchTarget: {for: 0.5, _PropertyName: HER, _MatchLocator: /Ahead}, "
                              "AnimatorMatchTarget: {at: 0.5, for: 1, _Animator: /Walker/Figure, "
                              "_MatchLocator: /Right, _CompleteMatch: true}"));
  const auto director = figure.Game.Find<engine::PlayableDirector>("Director");
  const Ref<Object> body = figure.Game.Find("Figure");
  // The animator has been running for 2.25 s when the timeline starts, so the two clocks differ
  // and a match has to be timed from the animator's present state.
  figure.Game.Run(2.25s);
  director->Play();
  figure.Game.Run(0.25s);
  director->Stop();
  figure.Game.Run(1s);
  // Stopped after 0.25 of 0.5 s, the figure stays halfway to Ahead, at z = 2.5. The target's
  // height of 1.6 is not taken over.
  EXPECT_THAT(body->Position(), IsNear({0, 0, 2.5f}, 0.15f));

  director->Play();
  figure.Game.Run(0.5s);
  EXPECT_THAT(body->Position(), IsNear({0, 0, 5}, 0.15f));
  figure.Game.Run(0.2s);
  director->Stop();
  figure.Game.Step();
  // The second clip was stopped 0.2 s into its one second, but _CompleteMatch puts the figure on
  // the target within the next frame.
  EXPECT_THAT(body->Position(), IsNear({5, 0, 0}));
  EXPECT_THAT(figure.Game.Log().Complaints(), testing::IsEmpty());

  // The two triggers leave the animator inside a 0.25 s transition, where a match has no effect;
  // starting the timeline there has to be reported in the log.
  Fire(figure, "Go");
  Fire(figure, "Leave");
  director->Play();
  figure.Game.Step();
  EXPECT_TRUE(figure.Game.Log().Has(
      "AnimatorMatchTargetBehaviour：Animatorが遷移しているので、MatchTargetが効かない"));
}

TEST(AnimatorSetTrigger, FindsItsAnimatorEveryWayAndTakesTheNameFromAVariable) {
  struct Case {
    std::string_view Entry, Complaint;
    bool Fires = true;
  };
  // The third entry's variable Which holds Spare and overrides the name Other. Lost does not
  // exist, so that entry complains and falls back on its own trigger name. The last one asks for a
  // player, and none is registered.
  for (const Case& clip : std::vector<Case>{
           {"AnimatorSetTrigger: {_Animator: /Walker/Figure, _TriggerName: Spare}"},
           {"AnimatorSetTrigger: {_ReferenceType: GraphResolver, _ResolveName: HER, _TriggerName: Spare}"},
           {"AnimatorSetTrigger: {_ReferenceType: Partner, _TriggerName: Other, _TriggerVariableName: "
            "Which}"},
           {"AnimatorSetTriggerTrack: {binding: /Walker/Figure, clips: [{_TriggerName: Spare}]}"},
           {"AnimatorSetTrigger: {_ReferenceType: Partner, _TriggerName: Spare, _TriggerVariableName: Lost}",
            "FSM変数からSpareが見つかりません"},
           {"AnimatorSetTrigger: {_ReferenceType: Player, _TriggerName: Spare}",
            "[AnimatorSetTrigger] Animatorが存在しません", false}}) {
    PosedFigure figure(StateWith(""), Director(clip.Entry));
    figure.Game.Find("Walker")->AddComponent<StandInPartner>();
    figure.Game.Find<FsmToTimelineVariables>("Director")->AddVariable({"Which", std::string("Spare")});
    figure.Game.Find<engine::PlayableDirector>("Director")->Play();
    figure.Game.Step(2);
    // No transition uses Spare up, so once set it can still be read here after the two steps.
    EXPECT_EQ(figure.Animator->GetBool("Spare"), clip.Fires) << clip.Entry;
    EXPECT_TRUE(clip.Complaint.empty() ? figure.Game.Log().Complaints().empty()
                                       : figure.Game.Log().Has(clip.Complaint))
        << clip.Entry;
  }
}

TEST(BindObjectOnDemand, BindsOnlyTheTracksOfCharactersThatExist) {
  PosedFigure figure(StateWith(""),
                     Director("AnimationTrack: {name: '[PTN]Bow'}, AnimationTrack: {name: '[PLY]Roll'}, "
                              "AnimationTrack: {name: 'Not [PTN]'}"));
  figure.Game.Find("Walker")->AddComponent<StandInPartner>();
  figure.Game.Step();
  const auto director = figure.Game.Find<engine::PlayableDirector>("Director");
  std::vector<Ref<engine::Animator>> bound;
  for (const auto& track : director->OutputTracks())
    bound.push_back(director->GetGenericBinding(*track).As<engine::Animator>());
  // Only a tag at the start of a track's name counts, so the third track stays unbound, as does
  // the player's, for whom no character is registered.
  EXPECT_THAT(bound, testing::ElementsAre(figure.Animator, nullptr, nullptr));
}

}  // namespace
}  // namespace game
