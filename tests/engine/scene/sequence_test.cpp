/*
 * Checks how many frames the waits of a coroutine take and what ends a sequence early: its handle,
 * its owner or an error. A sequence runs at once up to its first wait, and later frames resume it.
 * The helpers make this visible from outside: one counts its resumptions, one wraps another wait,
 * and one leaves marks in a text that show how far it got.
 */
#include "engine/scene/task.h"
#include "probe.h"

namespace {

using namespace engine;
using namespace test;

// The count goes up after a wait, not before it, so it equals the number of frames that resumed
// the sequence.
Sequence Tick(int* ticks) {
  for (;; ++*ticks) co_await NextFrame();
}

template <class Wait>
Sequence Await(Wait wait) {
  co_await std::move(wait);
}

/// Acts a frame after it starts, then waits again: by default for nothing, which a stopped one must not get
/// past.
template <class Wait = decltype(Until([] { return true; }))>
Sequence Do(std::function<void()> act, std::string* trace, Wait wait = Until([] { return true; })) {
  const std::string local(40, 'x');  // on the heap, for the sanitizers to watch
  co_await NextFrame();
  // The act may stop this very sequence. A coroutine can only be left at a wait, so the "x" is
  // still written, while "!" shows that it got past the next one.
  act();
  *trace += local.substr(0, 1);
  co_await std::move(wait);
  *trace += "!";
}

class Sequences : public testing::Test {
 protected:
  // Gives 0 for a sequence that is over when Run returns, and 1000 for one that does not end by
  // itself.
  int FramesTaken(Sequence sequence) {
    const SequenceHandle handle = Owner->Run(std::move(sequence));
    int frames = 0;
    for (; handle.IsRunning() && frames < 1000; ++frames) Game.Step();
    return frames;
  }

  // Must stay above Owner, whose initializer uses it.
  TestGame Game;
  Ref<Component> Owner = Game.Register<Probe>().Load("[{name: A, components: [Probe]}]").Find<Probe>("A");
};

TEST_F(Sequences, EachWaitTakesItsFrames) {
  EXPECT_EQ(FramesTaken(Await(NextFrame())), 1);
  EXPECT_EQ(FramesTaken(Await(Seconds(0))), 1);
  // The test game runs 72 frames to the second, so half a second below takes 36.
  EXPECT_EQ(FramesTaken(Await(Seconds(1))), 72);
  EXPECT_EQ(FramesTaken(Await(Until([] { return true; }))), 0);
  // Nesting adds no frames of its own.
  EXPECT_EQ(FramesTaken(Await(Await(Await(NextFrame())))), 1);
  EXPECT_EQ(FramesTaken(Await(RunTask([] { return 1; }))), 1);
  Game.Pause();
  EXPECT_EQ(FramesTaken(Await(RealSeconds(0.5f))), 36);
  // Game time stands still in the pause, so this wait runs into the limit of FramesTaken.
  EXPECT_EQ(FramesTaken(Await(Seconds(0.5f))), 1000);
}

TEST_F(Sequences, OneStartedInAnUpdateDoesNotStepAgainInThatFrame) {
  int ticks = 0;
  Probe::On("A.Update", [&](Probe& probe) { probe.Run(Tick(&ticks)); });
  Game.Step();
  EXPECT_EQ(ticks, 0);
  Game.Step();
  EXPECT_EQ(ticks, 1);
}

TEST_F(Sequences, DisablingTheOwnerKeepsThemAndDeactivatingEndsThem) {
  int ticks = 0;
  const SequenceHandle handle = Owner->Run(Tick(&ticks));
  Owner->SetEnabled(false);
  Game.Step(3);
  Owner->Owner().SetActive(false);
  // An inactive owner takes no new sequence; the handle is dead from the start.
  EXPECT_FALSE(Owner->Run(Tick(&ticks)).IsRunning());
  Owner->Owner().SetActive(true);
  Game.Step(3);
  // Three frames counted while the owner was disabled, and none after it was deactivated and
  // activated again.
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Sequences, OneThatEndsItselfRunsOnToItsNextWaitAndNoFurther) {
  SequenceHandle handle;
  // Deactivating comes last, since the owner would refuse the sequence of another round.
  const std::function<void()> ways[] = {[&] { handle.Stop(); }, [&] { Owner->StopAllSequences(); },
                                        [&] { Owner->Owner().SetActive(false); }};
  for (const auto& way : ways) {
    std::string trace;
    handle = Owner->Run(Await(Do(way, &trace)));
    Game.Step(3);
    EXPECT_EQ(trace, "x");
    EXPECT_FALSE(handle.IsRunning());
  }
}

TEST_F(Sequences, OneThatDestroysItsOwnerGoesOnToItsNextWaitAndEndsWithTheOwner) {
  std::string trace;
  const SequenceHandle handle = Owner->Run(Do([&] { Owner->Owner().Destroy(); }, &trace, NextFrame()));
  Game.Step();
  // The owner lives until the frame's end, so the sequence reaches its second wait, and the two
  // further steps must not resume it.
  EXPECT_EQ(trace, "x");
  EXPECT_FALSE(Owner);
  EXPECT_FALSE(handle.IsRunning());
  Game.Step(2);
  EXPECT_EQ(trace, "x");
}

TEST_F(Sequences, AnErrorInANestedOneEndsTheWholeAndIsReported) {
  std::string trace;
  EXPECT_EQ(FramesTaken(Await(Do([] { throw std::runtime_error("broken"); }, &trace))), 1);
  EXPECT_EQ(Game.Log().Take("A (Probe): broken"), 1);
}

TEST_F(Sequences, TimedCallsWaitForGameTimeAndDieWithTheirOwner) {
  std::string trace;
  Owner->CallAfter(0.5f, [&] { trace += "a", Owner->Destroy(); });
  Owner->CallAfter(1, [&] { trace += "b"; });
  Game.Pause();
  Game.Run(2s);
  EXPECT_EQ(trace, "");
  Game.Resume();
  Game.Run(2s);
  // The first call destroys the component at 0.5 s, which drops the call due at 1 s.
  EXPECT_EQ(trace, "a");
}

TEST_F(Sequences, ATasksErrorReachesWhoeverAsksForItsResult) {
  const auto task = RunTask([]() -> int { throw std::runtime_error("cancelled"); });
  EXPECT_FALSE(task->IsDone());
  Game.Step();
  // A task counts as done only after a step, and its error stays with it until the result is asked
  // for.
  ASSERT_TRUE(task->IsDone());
  EXPECT_THROW(task->Result(), std::runtime_error);
}

}  // namespace
