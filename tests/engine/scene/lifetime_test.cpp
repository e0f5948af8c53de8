/*
 * Pins down the order in which component hooks run when objects are loaded, switched, moved and
 * destroyed. The tests load objects that carry a Probe, may plant an act to run inside one hook,
 * step the game and compare the trace. An act is taken out before it runs, so it fires once, and
 * reading the trace empties it, so a comparison covers just the steps since the previous reading.
 */
#include "probe.h"

namespace {

using namespace engine;
using namespace test;

class Lifetime : public testing::Test {
 protected:
  // The scene texts name Probe, so it is registered before the first Load.
  Lifetime() { Game.Register<Probe>(); }

  /// A with the child B, both started.
  void LoadPair() {
    // The Step gets Start and the first frame over with, and dropping the trace leaves the tests
    // only what they cause themselves.
    Game.Load("[{name: A, components: [Probe], children: [{name: B, components: [Probe]}]}]").Step();
    Probe::TakeTrace();
  }

  TestGame Game;
};

TEST_F(Lifetime, AllCreateHooksComeBeforeTheFirstStartAndPriorityOrdersOnlyItsPhase) {
  Game.Load(R"(
- {name: A, components: [Probe]}
- {name: B, components: [Probe: {priority: -1}]}
- {name: Off, components: [Probe: {enabled: false}]}
- {name: Asleep, active: false, components: [Probe]}
)");
  // Off is disabled and gets Create without Enable; Asleep is inactive and gets no hook at all.
  EXPECT_EQ(Probe::TakeTrace(), "A.Create A.Enable B.Create B.Enable Off.Create");
  Game.Step();
  // The priority of -1 puts B first in Update alone; Start and Late keep the order of loading.
  EXPECT_EQ(Probe::TakeTrace(), "A.Start B.Start B.Update A.Update A.Late B.Late");

  Game.Find("Asleep")->Destroy();
  Game.Find("Off")->Destroy();
  Game.Step();
  // Off was never enabled, so no Disable precedes its Destroy, and Asleep, which had no Create,
  // gets no Destroy either.
  EXPECT_EQ(Probe::TakeTrace(), "B.Update A.Update A.Late B.Late Off.Destroy");
}

TEST_F(Lifetime, AnObjectActivatedInMidFrameStartsInTheNextOne) {
  Game.Load("[{name: A, components: [Probe]}, {name: B, active: false, components: [Probe]}]");
  Probe::On("A.Update", [&](Probe&) { Game.Find("B")->SetActive(true); });
  Game.Step(2);
  EXPECT_EQ(
      Probe::TakeTrace(),
      "A.Create A.Enable A.Start A.Update B.Create B.Enable A.Late B.Start A.Update B.Update A.Late B.Late");
}

TEST_F(Lifetime, ACreateHookThatDeactivatesItsObjectHoldsBackTheRest) {
  // Planted before Load, because Load itself already runs the Create hooks.
  Probe::On("A.Create", [](Probe& probe) { probe.Owner().SetActive(false); });
  Game.Load("[{name: A, components: [Probe], children: [{name: B, components: [Probe]}]}]").Step();
  EXPECT_EQ(Probe::TakeTrace(), "A.Create");
  Game.Find("A")->SetActive(true);
  EXPECT_EQ(Probe::TakeTrace(), "A.Enable B.Create B.Enable");
}

TEST_F(Lifetime, DisableSeesTheFlagChangedAndMayUndoIt) {
  LoadPair();
  Probe::On("A.Disable", [](Probe& probe) {
    EXPECT_FALSE(probe.Owner().IsActive());
    probe.Owner().SetActive(true);
  });
  Game.Find("A")->SetActive(false);
  // A is active again before the change reaches B, so B gets neither Disable nor Enable.
  EXPECT_EQ(Probe::TakeTrace(), "A.Disable A.Enable");
  EXPECT_TRUE(Game.Find("B")->IsActiveInHierarchy());
}

TEST_F(Lifetime, DestructionWaitsForTheFramesEndAndSurvivesHooksThatMeddle) {
  LoadPair();
  const Ref<Object> child = Game.Find("B");
  Probe::On("A.Update",
            [](Probe& probe) { probe.Owner().Destroy(), probe.Owner().Destroy(), probe.Destroy(); });
  Probe::On("A.Destroy", [&](Probe& probe) {
    child->Destroy();
    Object::Create("Late", &probe.Owner()).AddComponent<Probe>();
  });
  Game.Step();
  // The three requests of A.Update end in one Destroy, after the frame's Late hooks. An object
  // created under the dying A still gets Create and Enable at once, then goes down with it.
  EXPECT_EQ(Probe::TakeTrace(),
            "A.Update B.Update A.Late B.Late A.Disable A.Destroy Late.Create Late.Enable B.Disable B.Destroy "
            "Late.Disable Late.Destroy");
  EXPECT_FALSE(child);
}

TEST_F(Lifetime, AnUpdateThatDeactivatesItselfOrTheNextObjectEndsTheirFrameAtOnce) {
  Game.Load("[{name: A, components: [Probe]}, {name: B, components: [Probe]}]").Step();
  Probe::TakeTrace();
  Probe::On("A.Update", [&](Probe& probe) {
    probe.Owner().SetActive(false);
    Game.Find("B")->SetActive(false);
  });
  Game.Step(2);
  EXPECT_EQ(Probe::TakeTrace(), "A.Update A.Disable B.Disable");
  Game.Find("B")->SetActive(true);
  Game.Step();
  // B had its Start before, so being activated again brings Enable but no second Start.
  EXPECT_EQ(Probe::TakeTrace(), "B.Enable B.Update B.Late");
}

TEST_F(Lifetime, AChildThatADestroyHookMovesAwayLivesOn) {
  LoadPair();
  Probe::On("A.Destroy", [&](Probe&) { Game.Find("B")->SetParent(nullptr); });
  Game.Find("A")->Destroy();
  Game.Step(2);
  EXPECT_THAT(Probe::TakeTrace(), testing::EndsWith("A.Disable A.Destroy B.Update B.Late"));
}

TEST_F(Lifetime, AnEmptyRefIsReportedWithItsPathAndTheFrameGoesOn) {
  LoadPair();
  Probe::On("B.Update", [](Probe&) { Ref<Object>()->Destroy(); });
  Game.Step();
  EXPECT_EQ(Game.Log().Take("A/B (Probe): used an empty Ref<Object>"), 1);
  EXPECT_EQ(Probe::TakeTrace(), "A.Update B.Update A.Late B.Late");
}

TEST_F(Lifetime, APauseStopsOnlyPhysicsAndGameTime) {
  struct Steps : System {
    void OnPhysicsStep() override { ++Count; }
    int Count = 0;
  };
  const Steps& steps = Global<Steps>();
  Game.Run(1.01s);
  // Fifty steps in a second make 0.02 s each; the extra 0.01 s keeps the count off the edge of a
  // step.
  EXPECT_EQ(steps.Count, 50);

  LoadPair();
  const double before = Time::Now();
  // Taken again because LoadPair has stepped a frame since the first count.
  const int count = steps.Count;
  Game.Pause();
  Game.Run(1s);
  EXPECT_EQ(steps.Count, count);
  EXPECT_EQ(Time::Now(), before);
  EXPECT_NEAR(Time::UnscaledNow(), before + 1, 1e-4);
  EXPECT_THAT(Probe::TakeTrace(), testing::EndsWith("B.Late"));
}

}  // namespace
