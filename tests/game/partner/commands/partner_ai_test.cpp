/*
 * Checks how PartnerAI queues, joins, drops, expires and resets chains of commands, with no
 * partner present. A test pushes chains, steps the game so that one becomes current, and then
 * reports success or failure itself, as no action does so here. Commands made by the fixture note
 * their end in a shared list, whose order shows which were ended and when.
 */
#include "game/partner/commands/partner_ai.h"

#include <gmock/gmock.h>

#include "engine/fsm/level_fsm.h"
#include "game/partner/commands/partner_command_generic.h"
#include "support/allocations.h"
#include "support/test_game.h"

using namespace test;
using game::PartnerAI;
using game::PartnerCommand;
using testing::ElementsAre;

namespace {

using Expiry = PartnerCommand::ExpireConditionType;

/// The arbiter alone: the test plays the part of the executing action.
struct Arbiter : testing::Test {
  Arbiter() {
    // Busy does nothing, so a command stays current until the test finishes it or resets the AI.
    Game.Load(R"(
- name: Mind
  components:
    - PartnerAI: {_ActionFSM: .}
    - LevelFsm: {on: {ACTION_GENERIC: Busy}, states: {Idle: {}, Busy: {}}})");
    AI = Game.Find<PartnerAI>("Mind");
  }

  PartnerAI::Command Command(const std::string& name, int32_t priority = 0) {
    auto command = std::make_shared<game::PartnerCommandGeneric>();
    command->Name = name;
    command->Priority = priority;
    // Notes the name with a sign, for example "A+" after success and "A-" after failure or
    // removal.
    command->OnEnd = [this, name](bool is_succeeded) { Ends.push_back(name + (is_succeeded ? "+" : "-")); };
    return command;
  }
  // Steps one frame after the push, because an idle arbiter takes up a chain in the next frame and
  // not during the push.
  PartnerAI::Chain Start(const std::string& chain_name, const std::vector<PartnerAI::Command>& commands) {
    PartnerAI::Chain chain = AI->PushChain(chain_name, commands);
    Game.Step();
    return chain;
  }
  // Needs a current chain, since it reads the command from it without a check.
  void Finish(bool is_succeeded) { AI->FinishAction(AI->CurrentChain()->CurrentCommand, is_succeeded); }

  TestGame Game;
  engine::Ref<PartnerAI> AI;
  std::vector<std::string> Ends;
};

}  // namespace

TEST_F(Arbiter, JoinsChainsByNameAndRunsThemWithNoIdleFrame) {
  const auto chain = AI->PushChain("Tea", {Command("Boil", 10)});
  // A chain of this name exists, so the command is appended and the same chain comes back. Its
  // priority remains 10, that of its first command, even with 99 behind it.
  EXPECT_EQ(AI->PushChain("Tea", {Command("Steep", 99)}), chain);
  Game.Step();
  EXPECT_EQ(AI->PushChain("Tea", {Command("Pour")}), chain);
  const auto other = AI->PushChain("", {Command("Other")});
  EXPECT_EQ(chain->Priority, 10);

  for (const char* running : {"Tea-Boil", "Tea-Steep", "Tea-Pour"}) {
    EXPECT_EQ(AI->GetCurrentCommandName(), running);
    EXPECT_FALSE(chain->IsSucceeded() || chain->HasFailed());
    // No step is needed between the commands: finishing one makes the next current at once, even
    // across chains.
    Finish(true);
  }
  EXPECT_TRUE(chain->IsSucceeded());
  // Success does not count as ended; the tests below find IsEnded true for a chain that failed or
  // was turned away.
  EXPECT_FALSE(chain->IsEnded());
  EXPECT_EQ(AI->CurrentChain(), other);
  EXPECT_NE(AI->PushChain("", {Command("Nameless")}), other);
}

TEST_F(Arbiter, DropsWhatStandsBehindAFailureWithoutEndingIt) {
  const auto chain = Start("", {Command("A"), Command("B")});
  Finish(false);
  EXPECT_TRUE(chain->IsEnded());
  EXPECT_TRUE(AI->IsIdle());
  // B stands behind the failure and is dropped without a call to its OnEnd, so it is missing here.
  EXPECT_THAT(Ends, ElementsAre("A-"));
}

TEST_F(Arbiter, KeepsTheBestAndTheEarliestOfThoseThatWait) {
  AI->PushChain("", {Command("First", 10)});
  AI->PushChain("", {Command("Second", 10)});
  // There is room for two chains, the running one included. Third ties with the two before it and
  // loses as the latest; its first command is ended, while Untold gets no callback.
  EXPECT_TRUE(AI->PushChain("", {Command("Third", 10), Command("Untold")})->IsEnded());
  Game.Step();
  EXPECT_EQ(AI->GetCurrentCommandName(), "-First");
  // Second waits with the same priority as the running First, which is enough to ask for an abort.
  // Further down, Lesser with 10 cannot ask this of Urgent with 11.
  EXPECT_TRUE(AI->RequestAbort());

  AI->PushChain("", {Command("Equal", 10)});
  AI->PushChain("", {Command("Urgent", 11)});
  EXPECT_THAT(Ends, ElementsAre("Third-", "Equal-", "Second-"));
  Finish(true);
  AI->PushChain("", {Command("Lesser", 10)});
  EXPECT_EQ(AI->GetCurrentCommandName(), "-Urgent");
  EXPECT_FALSE(AI->RequestAbort());
}

TEST_F(Arbiter, SurvivesACallbackThatPushesWhileItsCommandIsTrimmed) {
  Start("", {Command("Running", 50)});
  const auto loser = Command("Loser", 1);
  // Winner pushes Loser out, whose callback then pushes Revenge while the trimming is still going
  // on. Revenge has 3 against 2, so Winner goes as well, and Revenge runs after Running.
  loser->OnEnd = [this](bool) { AI->PushChain("", {Command("Revenge", 3)}); };
  AI->PushChain("", {loser});
  AI->PushChain("", {Command("Winner", 2)});
  Finish(true);
  EXPECT_EQ(AI->GetCurrentCommandName(), "-Revenge");
  EXPECT_THAT(Ends, ElementsAre("Winner-", "Running+"));
}

TEST_F(Arbiter, KeepsItsChainWhenTheWrongCommandIsFinished) {
  AI->FinishAction(Command("Early"), true);
  EXPECT_TRUE(Game.Log().Has("実行中のコマンドチェーンがない"));
  const auto chain = Start("", {Command("Right")});
  // A command that is not the current one changes nothing, whichever outcome is reported; both
  // attempts are only logged.
  for (const bool is_succeeded : {false, true}) AI->FinishAction(Command("Wrong"), is_succeeded);
  EXPECT_EQ(Game.Log().Count("中止コマンド=Wrong 実行中コマンド=Right"), 2);
  EXPECT_EQ(AI->CurrentChain(), chain);
  EXPECT_THAT(Ends, ElementsAre());
}

TEST_F(Arbiter, ExpiresOnlyCommandsOfAWaitingChain) {
  engine::GlobalFsmVariables().Set("TooLate", false);
  const auto expiring = [this](const char* name, PartnerCommand::ExpireCondition condition) {
    const auto command = Command(name);
    command->ExpireConditionData = std::move(condition);
    return command;
  };
  Start("Busy", {Command("Running", 50)});
  // A time of 0 would expire at once, but this command belongs to the running chain and therefore
  // stays.
  AI->PushChain("Busy", {expiring("BehindTheRunning", {Expiry::Time, "0"})});
  // Checked goes at once, Timed between 1.4 s and 1.6 s, Flagged once its variable turns true. The
  // last three have conditions that cannot be evaluated and stay for good, and the loss of one
  // command leaves the others of the chain waiting.
  AI->PushChain(
      "",
      {expiring("Timed", {Expiry::Time, "1.5"}), expiring("Flagged", {Expiry::GlobalVariable, "TooLate"}),
       expiring("Checked", PartnerCommand::ExpireCondition([] { return true; })),
       expiring("Unreadable", {Expiry::Time, "soon"}), expiring("NoFunction", {Expiry::CheckFunction, ""}),
       expiring("Unknown", {Expiry::GlobalVariable, "Nothing"})});
  Game.Run(1.4s);
  EXPECT_THAT(Ends, ElementsAre("Checked-"));
  Game.Run(0.2s);
  engine::GlobalFsmVariables().Set("TooLate", true);
  Game.Run(10s);
  EXPECT_THAT(Ends, ElementsAre("Checked-", "Timed-", "Flagged-"));
  EXPECT_TRUE(Game.Log().Has("グローバル変数[Nothing]が見つからないため、[Unknown]の有効期限は動作しません"));
}

TEST_F(Arbiter, WhileDisabledAsksForAnAbortAndStartsNothingByItself) {
  Start("", {Command("A")});
  AI->SetEnabled(false);
  AI->SetEnabled(true);
  // Enabling the AI again does not take back the abort that disabling it asked for.
  EXPECT_TRUE(AI->RequestAbort());
  Finish(false);

  AI->SetEnabled(false);
  // While disabled, the AI still accepts a chain but does not start it, until
  // SetAcceptCommandOnDisable(false) makes it refuse pushes and return no chain.
  EXPECT_TRUE(Start("", {Command("Accepted")}));
  EXPECT_FALSE(AI->CurrentChain());
  AI->SetAcceptCommandOnDisable(false);
  EXPECT_FALSE(AI->PushChain("", {Command("Refused")}));
  AI->SetEnabled(true);
  // An empty list gives no chain, but the frame that Start steps lets the chain accepted earlier
  // begin.
  EXPECT_FALSE(Start("", {}));
  EXPECT_EQ(AI->GetCurrentCommandName(), "-Accepted");
}

TEST_F(Arbiter, EndsNoCommandWhenReset) {
  Start("", {Command("Running")});
  AI->PushChain("", {Command("Waiting")});
  EXPECT_EQ(Game.Find<engine::LevelFsm>("Mind")->ActiveStateName(), "Busy");
  AI->Reset();
  Game.Step();
  EXPECT_TRUE(AI->IsIdle());
  EXPECT_EQ(Game.Find<engine::LevelFsm>("Mind")->ActiveStateName(), "Idle");
  EXPECT_THAT(Ends, ElementsAre());
}

TEST_F(Arbiter, AllocatesNothingWhileAChainWaits) {
  Start("", {Command("Running", 50)});
  Start("", {Command("Waiting")});
  // Both chains are in place before the count begins, so pushing may allocate but ten frames of
  // waiting may not.
  EXPECT_EQ(CountAllocations([this] { Game.Step(10); }), 0);
}
