/*
 * Plays the Stage by its cue boards: a cue is awaited, answered by shaking hands, and then awaited
 * to go. Winning answers every call, while losing lets the first "Now" pass unanswered.
 */
#include "support/walkthrough/stage.h"

#include <stdexcept>

#include "support/pointing.h"

namespace test {
namespace {

constexpr int Phases = 2;

void AwaitCue(TestGame& game, std::string_view cue, bool is_shown) {
  const engine::Ref<engine::Object> board = game.Find(engine::Format("Cues/{0}", cue));
  if (!game.RunUntil([&] { return board->IsActiveInHierarchy() == is_shown; }, 30s))
    throw std::runtime_error(engine::Format("the cue {0} never {1}", cue, is_shown ? "came" : "went"));
}

void AnswerCue(TestGame& game, std::string_view cue) {
  AwaitCue(game, cue);
  User(game).ShakeHands();
  // Waiting for the board to go keeps the next "Now" in WinBattle from being met by the one just
  // answered.
  AwaitCue(game, cue, false);
}

}  // namespace

void AwaitCue(TestGame& game, std::string_view cue) { AwaitCue(game, cue, true); }

void WinBattle(TestGame& game) {
  AnswerCue(game, "Rehearse");
  for (int phase = 0; phase < Phases; ++phase) AnswerCue(game, "Now");
  AwaitCue(game, "Leave");
  Shoot(game, "Gate");
  AwaitCue(game, "Leave", false);
}

void LoseBattle(TestGame& game) {
  AnswerCue(game, "Rehearse");
  AwaitCue(game, "Now");
  AwaitCue(game, "Now", false);
}

}  // namespace test
