/*
 * Puts questions to Lirra in an ErrandRoom and checks how a dialog command ends: by a nod, a shake
 * of the head, a timeout, a cancellation or a reset. A test pushes the command, lets frames run,
 * and ends it through the simulated user, the command's fields or the AI. Reaction animation,
 * GestureResult and Reason must then agree, and after a reset no aim may be left over.
 */
#include <gtest/gtest.h>

#include "game/partner/errand_room.h"

using namespace test;
using Answer = game::PlayerHeadGesture::Result;
using Reason = game::PartnerCommandDialog::FailureReason;

namespace {

User Listener(ErrandRoom& room) {
  User user(room);
  user.LookAt(room.Lirra().NeckTransform()->Position());
  return user;
}

}  // namespace

TEST(DialogAction, ReactsToEachEndingBeforeItReportsIt) {
  using Command = game::PartnerCommandDialog;
  // The rows change a question that has already run for 2 s. The timeout row sets a limit of 3 s
  // then, so it expires within the 2 s allowed for the reaction; the last row cancels by pushing
  // another command.
  const struct {
    std::function<void(ErrandRoom&, Command&)> Ending;
    const char* Reaction;
    Answer Result;
    Reason Failure;
  } cases[] = {
      {[](ErrandRoom& room, Command&) { Listener(room).Nod(); }, "dialogYes", Answer::Yes, Reason::None},
      {[](ErrandRoom& room, Command&) { Listener(room).ShakeHead(); }, "dialogNo", Answer::No, Reason::None},
      {[](ErrandRoom&, Command& asked) { asked.TimeoutSec = 3; }, "dialogCancel", Answer::None,
       Reason::Timeout},
      {[](ErrandRoom&, Command& asked) { asked.RequestCancel(); }, "dialogCancel", Answer::None,
       Reason::Cancelled},
      {[](ErrandRoom& room, Command&) { room.Push(room.WaitFor(0)); }, "dialogCancel", Answer::None,
       Reason::Cancelled},
  };
  for (const auto& [ending, reaction, result, failure] : cases) {
    SCOPED_TRACE(engine::Format("{0}, {1}", result, failure));
    ErrandRoom room;
    const auto question = room.Push(room.AskAbout("Left"));
    Listener(room);
    room.Run(2s);
    EXPECT_GT(room.Pointing(), 0.99f);
    EXPECT_EQ(room.Lirra().IK()->GetSmoothLookAt().Target(), game::Player::Instance()->LookTransform());

    ending(room, *question);
    ASSERT_TRUE(room.RunUntil([&] { return room.Plays(reaction); }, 2s));
    // The reaction already plays here, but the result is reported only afterwards.
    EXPECT_FALSE(question->IsEnded());
    ASSERT_TRUE(room.Ends(question, 2s));
    EXPECT_EQ(question->IsSucceeded(), failure == Reason::None);
    EXPECT_EQ(question->GestureResult, result);
    EXPECT_EQ(question->Reason, failure);
    EXPECT_TRUE(room.ComesToRest());
  }
}

TEST(DialogAction, KeepsAnEarlyNodForItsOwnQuestionOnly) {
  ErrandRoom room;
  const auto first = room.AskAbout("Left"), second = room.AskAbout("Left");
  User user = Listener(room);
  room.Run(1s);
  room.AI().PushChain("", {first, second});
  // The nod comes before the pose plays. The first question keeps it as its answer; the second
  // must stay open for 6 s, which shows that one nod is not used twice.
  user.Nod();
  EXPECT_FALSE(room.Plays("dialogLoopL"));
  ASSERT_TRUE(room.Ends(first, 4s));
  EXPECT_EQ(first->GestureResult, Answer::Yes);
  EXPECT_FALSE(room.Ends(second, 6s));
}

TEST(DialogAction, GivesUpWithNoReactionWhenThePoseNeverComes) {
  for (const Reason reason : {Reason::Timeout, Reason::Cancelled}) {
    ErrandRoom room;
    const auto question = room.Push(room.AskAbout("Left"));
    // With an unknown trigger the pose does not start, so the question has to end without it.
    question->AnimationTrigger = "NoSuchTrigger";
    question->TimeoutSec = 1;
    if (reason == Reason::Cancelled) question->RequestCancel();
    ASSERT_TRUE(room.Ends(question, 1.1s));
    EXPECT_EQ(question->Reason, reason);
    // Waits for anything but Idle, so a false result means that no reaction broke in for a whole
    // second.
    EXPECT_FALSE(room.RunUntil([&] { return !room.Plays("Idle"); }, 1s));
  }
}

TEST(DialogAction, StillTimesOutWhenANodWaitsForAPoseThatNeverComes) {
  ErrandRoom room;
  User user = Listener(room);
  room.Run(1s);
  const auto question = room.Push(room.AskAbout("Left"));
  question->AnimationTrigger = "NoSuchTrigger";
  question->TimeoutSec = 3;
  user.Nod();
  ASSERT_TRUE(room.Ends(question, 3s));
  EXPECT_EQ(question->Reason, Reason::Timeout);
}

TEST(DialogAction, LeavesNoHandPointingAfterAResetAtAnyMoment) {
  for (const Duration moment : {0.02s, 0.1s, 0.3s, 0.6s, 2.0s}) {
    for (const bool forces_idle : {false, true}) {
      SCOPED_TRACE(engine::Format("after {0} s, {1}", moment.count(), forces_idle));
      ErrandRoom room;
      room.Push(room.AskAbout("Left"));
      room.Run(moment);
      if (forces_idle) room.Lirra().ForceIdle(false);
      room.AI().Reset();
      room.Run(2s);
      EXPECT_EQ(room.Pointing(), 0);
      if (forces_idle) EXPECT_TRUE(room.Lirra().IsIdle());
    }
  }
}

TEST(DialogAction, AWarpDiscardsTheAimThatWaitsForItsEvent) {
  ErrandRoom room;
  room.Push(room.AskAbout("Left"));
  // Five frames start the question but leave its aim pending; the reset must drop it, or the hand
  // would rise during the 2 s.
  room.Step(5);
  room.Lirra().Reset();
  room.Run(2s);
  EXPECT_EQ(room.Pointing(), 0);
}

TEST(DialogAction, DoesNotRestartItsQuestionDuringAPause) {
  ErrandRoom room;
  room.Pause();
  room.Push(room.AskAbout("Left"));
  room.Step(4);
  // Removes by hand what the first start set up, so an aim after Resume could only come from a
  // second start.
  room.Lirra().GetAnimator()->ResetTrigger("Common_DialogStartL");
  room.Lirra().RemoveAnimEventListener(game::IKManager::AimSolverEvent);
  room.Step(4);
  room.Resume();
  room.Run(2s);
  EXPECT_EQ(room.Pointing(), 0) << "the aim was asked for a second time";
}
