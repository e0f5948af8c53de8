/*
 * Throws random events at Lirra and then checks that she still comes to rest and obeys. Each round
 * lets a random number of frames pass and strikes once: a reset, a pause, a gesture, a lost target
 * or, most often, a new chain. The seed sets both the room and the dice and appears in the trace,
 * so a failing round can be repeated. After the storm she must become idle, walk precisely and
 * take a nod as an answer.
 */
#include <gtest/gtest.h>

#include <random>

#include "game/partner/errand_room.h"
#include "support/matchers.h"
#include "support/sanitizers.h"

using namespace test;

namespace {

/// Does random things to Lirra, at random moments.
class Storm {
 public:
  Storm(ErrandRoom& room, uint32_t seed) : Room_(room), Dice_(seed) {}

  void Strike() {
    game::Partner& lirra = Room_.Lirra();
    // Cases 0 to 6 have one side of twelve each, and the default has the other five, so chains are
    // pushed in 5 of 12 strikes.
    switch (Roll(12)) {
      case 0:  // as at a room's exit and the next one's entry
        lirra.ForceIdle(false);
        lirra.SetEventMode(true);
        Room_.Step(Roll(40));
        lirra.SetEventMode(false);
        return lirra.Reset();
      case 1: lirra.ForceIdle(Roll(2)); return Room_.AI().Reset();
      case 2:
        lirra.SetAIEnabled(false);
        Room_.Step(Roll(20));
        return lirra.SetAIEnabled(true);
      case 3:
        IsPaused_ ? Room_.Resume() : Room_.Pause();
        IsPaused_ = !IsPaused_;
        return;
      case 4:
        if (!Targets_.empty()) DestroyTarget();
        return;
      case 5: return Roll(2) ? Room_.Device().Wearer().Nod() : Room_.Device().Wearer().ShakeHead();
      case 6: engine::GlobalFsmVariables().Set("RPALookAtOff", Roll(2) == 1); return;
      default: return PushChain();
    }
  }
  // Two times in three a short gap of at most 19 frames, which catches commands half done;
  // otherwise up to 249, long enough for some to finish.
  void Blow() { Room_.Step(Roll(3) ? Roll(20) : Roll(250)); }
  // A storm may break off during a pause, and the checks that follow need a running room.
  void End() {
    if (IsPaused_) Room_.Resume();
  }

 private:
  // Gives 0 to sides - 1, so as a condition Roll(4) is true three times in four. The number of
  // sides must not be 0.
  int Roll(int sides) { return static_cast<int>(Dice_() % sides); }

  engine::Ref<engine::Object> NewTarget() {
    engine::Object& target = engine::Object::Create("Target");
    // The offset runs from -30 to 30 in x and from -30 to 20 in z. Divided by 10 it spreads
    // targets over the room, up to 3 from the origin; divided by 120 it puts one in four within
    // 0.25 of her on each axis, which asks for very short moves.
    const engine::Vector3 offset(Roll(61) - 30, 0, Roll(51) - 30);
    target.SetPosition(Roll(4) ? offset / 10.0f : Room_.Body().Position() + offset / 120.0f);
    target.SetEulerAngles({0, Roll(360), 0});
    return Targets_.emplace_back(target);
  }
  void DestroyTarget() {
    // Takes the newest targets first, as commands still waiting or running are the likeliest to
    // use them and must cope with the loss.
    for (int i = 0; i < 3 && !Targets_.empty(); ++i) {
      Targets_.back()->Destroy();
      Targets_.pop_back();
    }
  }

  game::PartnerAI::Command NewCommand() {
    using Generic = ErrandRoom::Generic;
    if (Roll(4) == 0) {
      const auto question = Room_.AskAbout("Left");
      question->AimTarget = NewTarget();
      question->TimeoutSec = 1 + Roll(3);
      return question;
    }
    const auto command = Roll(4) ? Room_.WalkTo("Island") : Room_.WaitFor(Roll(2));
    // Nine times in ten the target is replaced, and one in five of those replacements is null, so
    // commands without a goal occur as well. The rest keep what they were made with, including the
    // island she cannot reach.
    if (Roll(10)) command->MoveTarget = command->LookTarget = Roll(5) ? NewTarget() : nullptr;
    command->TurnType = static_cast<Generic::ActionTurnType>(Roll(4));
    command->TurnTarget = NewTarget();
    command->IsHighPrecisionMode = command->MoveTarget != Room_.Find("Island") && Roll(2);
    command->AllowShortLocomotion = Roll(2);
    command->CanCancel = Roll(4);
    command->AnimationTrigger = std::array{"", "Wave", "PullLever"}[Roll(3)];
    return command;
  }
  void PushChain() {
    std::vector<game::PartnerAI::Command> commands(1 + Roll(3));
    std::ranges::generate(commands, [this] { return NewCommand(); });
    commands.front()->Priority = 10 * Roll(3);
    // The empty name opens a chain of its own, while A and B may join one that still runs or
    // waits.
    Room_.AI().PushChain(std::array{"", "A", "B"}[Roll(3)], commands);
  }

  ErrandRoom& Room_;
  std::mt19937 Dice_;
  std::vector<engine::Ref<engine::Object>> Targets_;
  bool IsPaused_ = false;
};

}  // namespace

TEST(Partner, IsIdleAndObedientAfterAnyStorm) {
  // Sanitizers slow a build down a good deal, so two seeds have to do there.
  for (uint32_t seed = 1; seed <= (IsSanitized ? 2 : 8); ++seed) {
    SCOPED_TRACE(seed);
    ErrandRoom room(seed);
    Storm storm(room, seed);
    for (int strike = 0; strike < 60; ++strike) {
      storm.Blow();
      storm.Strike();
    }
    storm.End();
    // Chains left over from the storm may still have to run or fail, hence the long limit.
    ASSERT_TRUE(room.RunUntil([&] { return room.Lirra().IdleTimer() > 3; }, 300s))
        << room.AI().GetCurrentCommandName() << " in " << room.Lirra().GetAnimator()->GetCurrentStatePath(0);
    EXPECT_TRUE(room.ComesToRest(0.1s));

    const auto walk = room.Push(room.WalkTo("Left"));
    walk->IsHighPrecisionMode = true;
    ASSERT_TRUE(room.Ends(walk, 30s));
    EXPECT_THAT(room.Body().Position(), IsNear({-2.5f, 0, 0.5f}, 0.02f));

    const auto question = room.Push(room.AskAbout("Right"));
    User(room).LookAt(room.Lirra().NeckTransform()->Position());
    // Being looked at is no answer, so the question must stay open until the nod.
    EXPECT_FALSE(room.Ends(question, 4s));
    EXPECT_TRUE(room.Plays("dialogLoopL"));
    User(room).Nod();
    EXPECT_TRUE(room.Ends(question) && question->IsSucceeded());
  }
}
