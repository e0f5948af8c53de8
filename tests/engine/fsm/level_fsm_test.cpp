/*
 * Runs small state machines written as YAML and compares the order in which their actions enter,
 * update and exit. Most tests load a machine through the fixture, whose probe actions write each
 * step to a global journal; the test then steps the game or sends events and takes the journal out
 * to compare it. Other tests use the stock actions and read variables, objects or the active state
 * instead. The last test loads faulty machines and looks for the message in the log.
 */
#include "engine/fsm/level_fsm.h"

#include "support/allocations.h"
#include "support/test_game.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

// A type of its own gives the journal its own global instance, which the probes and the fixture
// share.
struct Journal : std::vector<std::string> {};

/// Notes its steps as "+id", "~id" and "-id", and can misbehave on entry.
class Probe : public FsmAction {
 public:
  static void Describe(Fields<Probe>& fields) {
    fields.Add("id", &Probe::Id_);
    fields.Add("sends", &Probe::Sends_);
    fields.Add("finishes", &Probe::Finishes_);
    fields.Add("deactivates", &Probe::Deactivates_);
    fields.Add("destroys", &Probe::Destroys_);
    fields.Add("throws", &Probe::Throws_);
    fields.Add("later", &Probe::Later_);
  }

 private:
  // The note comes last, after all sends and changes to the owner. A "+a" ahead of "-a" in the
  // journal therefore shows that the machine let the whole entry run before it reacted.
  void OnEnter() override {
    // Using an empty reference throws, which leaves the method before anything is sent, finished
    // or noted.
    if (Throws_) Ref<Object>()->SetActive(false);
    for (const FsmEvent& event : Sends_) Send(event);
    if (Deactivates_) Owner().SetActive(false);
    if (Destroys_) Owner().Destroy();
    if (Later_) Run(SendLater());
    if (Finishes_) Finish();
    Note('+');
  }
  void OnUpdate() override { Note('~'); }
  void OnExit() override { Note('-'); }

  // The wait may outlast the state that started it, so the event goes to whichever state is active
  // by then.
  Sequence SendLater() {
    co_await Seconds(1);
    Send(Later_);
  }
  void Note(char step) const { Global<Journal>().push_back(step + Id_); }

  std::string Id_;
  std::vector<FsmEvent> Sends_;
  FsmEvent Later_;
  // A probe finishes on entry unless told otherwise, so a state made of such probes moves on to
  // its next state at once.
  bool Finishes_ = true, Deactivates_ = false, Destroys_ = false, Throws_ = false;
};

class Fsm : public testing::Test {
 protected:
  // The machine text is put between the braces of the component; doubled braces in the format
  // stand for single ones. Probe must be registered before the scene that names it is loaded.
  void Load(std::string_view machine) {
    Game.Register<Probe>().Load(
        Format("- {{name: Logic, components: [LevelFsm: {{{0}}}], children: [name: Lamp]}}", machine));
    Machine = Game.Find<LevelFsm>("Logic");
  }
  // Empties the journal as it reads it, so each expectation sees just the steps since the previous
  // one.
  static std::vector<std::string> Steps() { return std::exchange(Global<Journal>(), {}); }

  TestGame Game;
  Ref<LevelFsm> Machine;
};

TEST_F(Fsm, AFinishedActionRestsButStaysUntilAllHaveFinished) {
  Load("states: {A: {do: [Probe: {id: a}, Probe: {id: b, finishes: false}], next: B, on: {GO: B}}, B: {}}");
  EXPECT_THAT(Steps(), IsEmpty()) << "activation alone must not start it";
  Game.Step(2);
  // Two frames give two updates of b, so the first update falls in the frame of the entry. The
  // finished a gets none, and b keeps the state from moving on.
  EXPECT_THAT(Steps(), ElementsAre("+a", "+b", "~b", "~b"));

  Machine->SendEvent("UNKNOWN");
  EXPECT_EQ(Machine->ActiveStateName(), "A");
  Machine->SendEvent("GO");
  // The finished a is still exited, in list order with b.
  EXPECT_THAT(Steps(), ElementsAre("-a", "-b"));
  EXPECT_EQ(Machine->ActiveStateName(), "B");
}

TEST_F(Fsm, AnEventFromAStepWaitsForItThenWinsOverFinishedAndSkipsTheRest) {
  // A has no transition for the event, but an event named like a state leads to that state. The
  // second probe is not entered and so gets no exit either.
  Load(R"(states: {A: {do: [Probe: {id: a, sends: [Sent]}, Probe: {id: skipped}], next: Finished},
                   Sent: {do: [Probe: {id: s}]}, Finished: {}})");
  Game.Step();
  EXPECT_THAT(Steps(), ElementsAre("+a", "-a", "+s"));
  EXPECT_EQ(Machine->ActiveStateName(), "Sent");
}

TEST_F(Fsm, ASecondEventFromOneStepIsHandledByTheNextStateOnceThatIsEntered) {
  // B ends state A while MORE is still waiting. It is handled after both b1 and b2 have entered,
  // so B's own transition to C applies.
  Load(R"(states: {A: {do: [Probe: {id: a, sends: [B, MORE]}]},
                   B: {do: [Probe: {id: b1}, Probe: {id: b2}], on: {MORE: C}}, C: {}})");
  Game.Step();
  EXPECT_THAT(Steps(), ElementsAre("+a", "-a", "+b1", "+b2", "-b1", "-b2"));
  EXPECT_EQ(Machine->ActiveStateName(), "C");
}

TEST_F(Fsm, GlobalTransitionsAndForcedSwitchesReEnterAndYieldToTheStatesOwn) {
  Load("states: {A: {do: [Probe: {id: a}]}, B: {on: {RESET: C}}, C: {}}, on: {RESET: A}");
  Machine->SendEvent("RESET");
  // The machine has not been stepped yet, so the event first enters A and then takes the global
  // transition into A again.
  EXPECT_THAT(Steps(), ElementsAre("+a", "-a", "+a")) << "the event starts the machine first";

  // An unknown name is logged and must not break the machine for the switch that follows.
  Machine->SetState("Nowhere");
  EXPECT_EQ(Game.Log().Take("has no state"), 1);
  Machine->SetState("B");
  Machine->SendEvent("RESET");
  // B's own transition for RESET goes before the global one, which would lead to A.
  EXPECT_EQ(Machine->ActiveStateName(), "C");
}

TEST_F(Fsm, ItExitsOnDisableIgnoresEventsMeanwhileAndRestartsWithItsVariables) {
  Load(R"(variables: {int Starts: 0},
          states: {A: {do: [AddInt: {variable: $Starts, value: 1}], next: B}, B: {do: [Probe: {id: b}]}}, on: {GO: B})");
  Game.Step();
  Machine->Owner().SetActive(false);
  Machine->SendEvent("GO");
  // The exit comes with the disabling, and the event sent while inactive leaves no trace.
  EXPECT_THAT(Steps(), ElementsAre("+b", "-b"));
  *Machine->Variables().Find<int32_t>("Starts") += 10;

  Machine->Owner().SetActive(true);
  Game.Step();
  // The first start made it 1 and the test added 10; the restart runs A again, which adds 1 to the
  // kept 11 instead of to a fresh 0.
  EXPECT_EQ(*Machine->Variables().Find<int32_t>("Starts"), 12);
  Machine->Owner().Destroy();
  Game.Step();
  EXPECT_THAT(Steps(), ElementsAre("+b", "-b"));
}

TEST_F(Fsm, AnActionThatDeactivatesItsMachineExitsAfterItsStepAndNothingFollows) {
  Load(
      "states: {A: {do: [Probe: {id: a, deactivates: true, sends: [B]}, Probe: {id: z}]}, B: {do: [Probe: "
      "{id: b}]}}");
  Game.Step(3);
  // The deactivation wins over both the sent event and the rest of the list, so neither b nor z is
  // entered in three frames.
  EXPECT_THAT(Steps(), ElementsAre("+a", "-a"));
  EXPECT_EQ(Machine->ActiveStateName(), "");
}

TEST_F(Fsm, AnActionThatDestroysItsMachineGoesOnUntilTheFramesEndAndThenExits) {
  Load("states: {A: {do: [Probe: {id: a, destroys: true, finishes: false}], on: {B: B}}, B: {}}");
  Game.Step();
  // Destruction takes effect at the end of the frame, so the action still gets its update before
  // the exit.
  EXPECT_THAT(Steps(), ElementsAre("+a", "~a", "-a"));
  EXPECT_FALSE(Machine);
  Game.Step();
  EXPECT_THAT(Steps(), IsEmpty());
}

TEST_F(Fsm, NeitherAThrowingActionNorALoopStallsTheGame) {
  Load(
      "states: {A: {do: [Probe: {id: a, throws: true}], next: B}, B: {next: C}, C: {next: B}, D: {}}, on: "
      "{OUT: D}");
  // B and C lead to each other without any wait. Getting there at all needs the throwing action to
  // count as finished, and the loop is reported once, not once a frame.
  Game.Step(3);
  EXPECT_EQ(Game.Log().Take("endless loop"), 1);
  EXPECT_EQ(Game.Log().Take("Logic"), 1);
  // A machine caught in the loop must still answer events.
  Machine->SendEvent("OUT");
  EXPECT_EQ(Machine->ActiveStateName(), "D");
}

TEST_F(Fsm, AnActionsSequenceOutlivesItsState) {
  Load("states: {A: {do: [Probe: {id: a, later: LATE}], next: B}, B: {on: {LATE: C}}, C: {}}");
  Game.Run(0.9s);
  // A is left at once, but its one-second wait goes on; LATE arrives between 0.9 s and 1.1 s and
  // finds B active.
  EXPECT_EQ(Machine->ActiveStateName(), "B");
  Game.Run(0.2s);
  EXPECT_EQ(Machine->ActiveStateName(), "C");
}

TEST_F(Fsm, TheStockActionsCountWaitInGameTimeAndReachObjects) {
  // Tick and Count alternate until Count reaches 2, so two waits of 0.5 s lead to Off after about
  // one second. Off then turns the lamp each frame until Done becomes true.
  Load(R"(variables: {int Count: 0, bool Done: false, object Target: null},
          states: {
            Tick: {do: [Wait: 0.5], next: Count},
            Count: {do: [AddInt: {variable: $Count, value: 1}, CompareInt: {value: $Count, with: 2, less: Tick}], next: Off},
            Off: {do: [SetObject: {variable: $Target, value: Lamp}, ActivateObject: {object: $Target, active: false},
                       RotateObject: {object: Lamp, degreesPerSecond: [0, 90, 0]},
                       TestBool: {value: $Done, then: On, everyFrame: true}]},
            On: {do: [CallHandler: [{object: Lamp, handler: SetActive, argument: true}]]}})");
  const auto lamp = Game.Find("Lamp");
  Game.Run(0.9s);
  Game.Pause();
  // Five paused seconds must not count towards the second wait, of which about 0.1 s is left.
  Game.Run(5s);
  EXPECT_TRUE(lamp->IsActive());
  Game.Resume();
  ASSERT_TRUE(Game.RunUntil([&] { return !lamp->IsActive(); }, 0.15s));

  // The state updates its rotation and its test each frame here, and that must not allocate. Half
  // a second at 90 degrees per second also gives the 45 below.
  EXPECT_EQ(CountAllocations([&] { Game.Run(0.5s); }), 0);
  EXPECT_NEAR(lamp->EulerAngles().y, 45, 0.01);
  Machine->Variables().Set("Done", true);
  Game.Step();
  EXPECT_TRUE(lamp->IsActive());
}

TEST_F(Fsm, NumbersAndTextsAreSetAndCompared) {
  Load(R"(variables: {float Level: 0, string Word: ""},
          states: {
            Number: {do: [SetFloat: {variable: $Level, value: 0.5}, CompareFloat: {value: $Level, with: 0.25, greater: Text}]},
            Text: {do: [SetString: {variable: $Word, value: open}, CompareString: {value: $Word, with: open, equal: Done}]},
            Done: {}})");
  // A single step passes through both comparisons, as all the actions finish on entry.
  Game.Step();
  EXPECT_EQ(Machine->ActiveStateName(), "Done");
}

TEST_F(Fsm, ASharedMachineHasItsOwnObjectsAndVariablesInEachPlaceButOneSetOfGlobals) {
  Game.Provide("Machines/Switch", R"(
StateMachine:
  variables: {bool Lit: true, global int Total: 100}
  states:
    Only: {do: [ActivateObject: {object: Lamp, active: $Lit}, AddInt: {variable: $Total, value: 1}]}
)");
  Game.Load(R"(
- {name: One, components: [LevelFsm: {machine: Machines/Switch}], children: [name: Lamp]}
- {name: Two, components: [LevelFsm: {machine: Machines/Switch, variables: {bool Lit: false}}], children: [name: Lamp]}
)");
  Game.Step();
  EXPECT_TRUE(Game.Find("One/Lamp")->IsActive());
  EXPECT_FALSE(Game.Find("Two/Lamp")->IsActive());
  // Both machines add 1 to the one shared total of 100, while Lit is overridden for the second
  // alone.
  EXPECT_EQ(*GlobalFsmVariables().Find<int32_t>("Total"), 102);
}

TEST_F(Fsm, ACopyOfARunningMachineUsesItsOwnVariablesAndChildren) {
  Load(R"(variables: {object Target: Lamp, int Count: 0},
          states: {A: {on: {GO: B}},
                   B: {do: [ActivateObject: {object: $Target, active: false}, AddInt: {variable: $Count, value: 1}]}})");
  Game.Step();
  // The copy is made while the machine rests in A, so its Target must point to the copied lamp and
  // its Count must be separate.
  Object& copy = Machine->Owner().Copy();
  copy.GetComponent<LevelFsm>()->SendEvent("GO");
  EXPECT_FALSE(copy.Find("Lamp")->IsActive());
  EXPECT_TRUE(Machine->Owner().Find("Lamp")->IsActive());
  EXPECT_EQ(*Machine->Variables().Find<int32_t>("Count"), 0);
}

// Each case pairs a faulty machine with the start of its message. A fresh game per case keeps the
// logs apart, and the steps after loading let the machine run in spite of the mistake.
TEST(FsmContent, EachMistakeIsReportedAtItsLineAndTheMachineStillRuns) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"states: {A: {next: Typo}}", "there is no state 'Typo'"},
      {"states: {A: {}}, on: {GO: Typo}", "there is no state 'Typo'"},
      {"states: {A: {}}, start: Typo", "there is no state 'Typo'"},
      {"states: {A: {do: [Wait: {seconds: 0, then: TYPO}]}}", "'TYPO' is neither a state nor an event"},
      {"states: {A: {do: [Wait: $Typo]}}", "there is no variable 'Typo'"},
      {"variables: {int N: 1}, states: {A: {do: [Wait: $N]}}", "variable 'N' is of type int, not float"},
      {"variables: {N: 1}", "expected a type and a name"},
      {"states: {A: {do: [SetInt: {variable: 3, value: 1}]}}", "'variable' must name one"},
      {"states: {A: {do: [Wiat: 1, Wait: 0]}}", "unknown type"},
      {"machine: Shared, variables: {int Typo: 1}", "Shared has no variable 'int Typo'"},
      {"machine: Shared, states: {B: {}}", "a machine from a file takes no states"},
  };
  for (const auto& [machine, mistake] : cases) {
    TestGame game;
    game.Provide("Shared", "StateMachine: {states: {A: {}}}");
    game.Load(Format("- components:\n    - LevelFsm: {{{0}}}", machine)).Step(2);
    // The component stands on the second line of the scene text, hence the 2 in the expected
    // position.
    EXPECT_EQ(game.Log().Take(Format(":2: {0}", mistake)), 1) << machine;
  }
}

}  // namespace
}  // namespace test
