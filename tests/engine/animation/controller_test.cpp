/*
 * Checks how an animator runs a controller's states, through the order of enter and exit notes and
 * the x at which the clips hold A. The tests but the last share one machine; each builds its own
 * rig, sets parameters, steps the game and reads the state. TakeNotes empties the list, so an
 * expectation on it covers what happened since the call before.
 */
#include "animator_rig.h"

namespace engine {
namespace {

using namespace test;
using testing::ElementsAre;

// Clip numbers are x values, so a blend can be read off A: halfway from X0 to X4 is 2. Transitions
// with no duration cut over at once. Upper's weight of 0.25 and Level's value of 3 are starting
// values that a reset must bring back.
constexpr std::string_view Machine = R"(
  parameters: {Go: Bool, Back: Trigger, Stay: Bool, Pick: Int, Level: {type: Float, value: 3}}
  layers:
    - name: Base Layer
      anyState:
        - {to: idle, when: [Back], duration: 0.5}
        - {to: held, when: [Stay]}
      states:
        - name: idle
          tag: Idle
          clip: X0
          behaviours: [Spy: {name: idle}]
          transitions:
            - {to: Move, when: [Go], duration: 0.5}
            - {to: once, when: [Pick == -1, Level > 2.5]}
            - {to: fatal, when: [Pick >= 2]}
        - name: Move
          transitions: [{to: idle, when: [not Go]}]
          states: [{name: Move, clip: X4, behaviours: [Spy: {name: move}]}]
        - {name: once, clip: X1, speed: 2, transitions: [{to: Move.Move, exitTime: 1.5}]}
        - {name: held, clip: X2, behaviours: [Spy: {name: held}]}
        - {name: fatal, behaviours: [Spy: {name: first, deactivates: true}, Spy: {name: second}]}
    - {name: Upper, weight: 0.25, states: [{name: empty}]}
)";

TEST(Controller, TheSourceStaysCurrentUntilTheCrossFadeEnds) {
  AnimatorRig rig(Machine);
  rig.Game.Run(2s);
  EXPECT_NEAR(rig.Animator->GetCurrentStateInfo(0).NormalizedTime, 2, 1e-4f);
  EXPECT_THAT(rig.TakeNotes(), ElementsAre("+idle"));

  rig.Animator->SetBool("Go", true);
  rig.Game.Step();
  EXPECT_THAT(rig.TakeNotes(), ElementsAre("+move"));
  // Half of the 0.5 s fade: both states have been entered, idle is still current and x is 0.5 * 4
  // = 2.
  rig.Game.Run(0.25s);
  EXPECT_TRUE(rig.Animator->GetCurrentStateInfo(0).IsTag("Idle"));
  EXPECT_TRUE(rig.Animator->GetNextStateInfo(0).IsName("Base Layer.Move.Move"));
  EXPECT_NEAR(rig.Animator->GetTransitionInfo(0).NormalizedTime, 0.5f, 1e-4f);
  EXPECT_NEAR(rig.X(), 2, 1e-3f);

  rig.Game.Run(0.3s);
  EXPECT_TRUE(rig.IsIn("Move"));
  EXPECT_THAT(rig.TakeNotes(), ElementsAre("-idle"));
  rig.Animator->SetBool("Go", false);
  rig.Game.Step();
  EXPECT_THAT(rig.TakeNotes(), ElementsAre("-move", "+idle")) << "the sub-machine's transition, at once";
  EXPECT_EQ(rig.X(), 0);
}

TEST(Controller, AnyStateCutsIntoAFadeWithoutAJumpAndEveryEnterGetsItsExit) {
  AnimatorRig rig(Machine);
  rig.Animator->SetBool("Go", true);
  rig.Game.Run(0.3s);
  // With Go off, idle does not leave for Move again, so each further enter of idle comes from
  // Back.
  rig.Animator->SetBool("Go", false);
  for (int cut = 0; cut < 6; ++cut) {
    const float before = rig.X();
    rig.Animator->SetTrigger("Back");
    rig.Game.Step(2);
    EXPECT_NEAR(rig.X(), before, 0.2f);
    EXPECT_FALSE(rig.Animator->GetBool("Back"));
  }
  rig.Game.Run(0.6s);
  EXPECT_EQ(rig.X(), 0);
  const auto notes = rig.TakeNotes();
  EXPECT_EQ(std::ranges::count(notes, "-move"), 1);
  // One enter at the start and six from the cuts; the seventh is still current, hence six exits.
  EXPECT_EQ(std::ranges::count(notes, "+idle"), 7);
  EXPECT_EQ(std::ranges::count(notes, "-idle"), 6);

  rig.Animator->SetBool("Stay", true);
  rig.Game.Run(1s);
  EXPECT_THAT(rig.TakeNotes(), ElementsAre("-idle", "+held")) << "a flag does not restart its state";
}

TEST(Controller, ExitTimeCountsInPassesAtTheStatesSpeed) {
  AnimatorRig rig(Machine);
  rig.Animator->SetInteger("Pick", -1);
  rig.Game.Step();
  // Set after the step that enters once, since idle's own transition to Move needs Go too; left
  // off, Move would fall back to idle at once.
  rig.Animator->SetBool("Go", true);
  EXPECT_EQ(rig.Animator->GetCurrentStateInfo(0).Length, 0.5f);
  // Speed 2 halves the 1 s clip, so 1.5 passes take 0.75 s: 0.72 s is short of it, 0.78 s past it.
  rig.Game.Run(0.72s);
  EXPECT_TRUE(rig.IsIn("once"));
  rig.Game.Run(0.06s);
  EXPECT_TRUE(rig.IsIn("Move"));
}

TEST(Controller, UnknownNamesAndLayersAndWrongTypesDoNothing) {
  AnimatorRig rig(Machine);
  rig.Animator->SetFloat("Nothing", 1);
  // Go is a Bool; had it taken the value, idle would be fading to Move at the check below.
  rig.Animator->SetFloat("Go", 1);
  rig.Animator->SetLayerWeight(-1, 1);
  rig.Animator->SetTrigger("Back");
  rig.Animator->SetBool("Back", false);
  rig.Game.Step();
  EXPECT_FALSE(rig.Animator->IsInTransition(0));
  EXPECT_EQ(rig.Animator->GetFloat("Nothing"), 0);
  EXPECT_EQ(rig.Animator->GetLayerIndex("Nothing"), -1);
  EXPECT_EQ(rig.Animator->GetCurrentStateInfo(7).ShortNameHash, 0);
}

TEST(Controller, SwappingRunsTheExitsAndResetsEverything) {
  AnimatorRig rig(Machine);
  rig.Game.Provide("Other",
                   "AnimatorController: {base: Controller, clips: {X0: {tracks: [{path: B, property: "
                   "position, keys: [[0, [7, 0, 0]]]}]}}}");
  rig.Animator->SetBool("Go", true);
  rig.Animator->SetFloat("Level", 50);
  rig.Animator->SetLayerWeight(1, 1);
  // Stops inside the fade, so that both states are entered and both owe an exit.
  rig.Game.Run(0.25s);
  rig.TakeNotes();

  rig.Animator->SetController(Load<AnimatorController>("Other"));
  EXPECT_THAT(rig.TakeNotes(), ElementsAre("-idle", "-move"));
  EXPECT_EQ(rig.Animator->GetFloat("Level"), 3);
  EXPECT_EQ(rig.Animator->GetLayerWeight(1), 0.25f);
  rig.Game.Run(1s);
  EXPECT_TRUE(rig.IsIn("idle"));
  EXPECT_EQ(rig.X("B"), 7);
  EXPECT_EQ(rig.X("A"), -1) << "the rest pose, not where the old controller left it";
}

TEST(Controller, ABehaviourMayDeactivateItsOwnAnimator) {
  AnimatorRig rig(Machine);
  rig.Animator->SetInteger("Pick", 2);
  rig.Game.Step();
  // The enter of second does not run, so it gets no exit either.
  EXPECT_THAT(rig.TakeNotes(), ElementsAre("+idle", "-idle", "+first", "-first"));
  rig.Game.Find("Actor")->SetActive(true);
  rig.Game.Step(2);
  // Pick no longer holds 2, or fatal would be entered again.
  EXPECT_THAT(rig.TakeNotes(), ElementsAre("+idle"));
}

TEST(Controller, EachMistakeIsReportedAtItsLineAndTheRestPlays) {
  AnimatorRig rig(R"(
  parameters: {P: Float}
  clips:
    Late: {length: 1, events: [{time: 2, name: E}], curves: {Q: [[0, 1]]}}
    Odd: {tracks: [{property: Light.wattage, keys: [[1, 0], [0, 1]]}]}
  layers:
    - name: Base
      states:
        - name: a
          clip: X2
          transitions:
            - {to: nowhere}
            - {to: b, when: [Missing]}
            - {to: b, when: [P about 1]}
        - {name: b, clip: Absent}
        - {name: c, blend: [P], motions: [{at: 0, clip: X0}, {at: 0, clip: X1}, {at: [1, 2], clip: X1}]}
    - {name: Hollow, states: []}
)");
  // The numbers count rows of the controller text: the rig's header is the first and the break
  // after the raw string's opening the second, so Late stands fifth.
  for (const char* complaint :
       {":5: the event \"E\"", ":5: the curve \"Q\"", ":6: the times", ":6: there is no field",
        ":13: the layer has no state \"nowhere\"", ":14: the controller has no parameter",
        ":15: \"P about 1\"", "Absent", ":17: another motion", ":17: \"at\" needs", ":18: a layer needs"}) {
    EXPECT_EQ(rig.Game.Log().Take(complaint), 1) << complaint;
  }
  rig.Game.Step(2);
  EXPECT_EQ(rig.X(), 2);
}

}  // namespace
}  // namespace engine
