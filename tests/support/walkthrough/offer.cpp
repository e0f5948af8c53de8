/*
 * Takes one offer through its whole exchange by watching the state of its machine: point while it
 * is Waiting, look at the partner while it is Asking, nod, then wait for the steps that follow.
 * The functions build on one another, AcceptOffer on PointAndListen and that on AwaitQuestion.
 * Each stage has its own time limit.
 */
#include "support/walkthrough/offer.h"

#include "engine/animation/animator.h"
#include "engine/fsm/level_fsm.h"
#include "game/partner/commands/partner_ai.h"
#include "game/partner/partner.h"
#include "support/boot.h"
#include "support/pointing.h"

namespace test {

using game::Partner;

void AwaitState(TestGame& game, std::string_view path, std::string_view state) {
  const auto machine = game.Find<engine::LevelFsm>(path);
  Await(
      game, engine::Format("{0} to reach {1}", path, state),
      [&] { return machine->ActiveStateName() == state; }, 30s);
}

void AwaitQuestion(TestGame& game, std::string_view offer) {
  const auto machine = game.Find<engine::LevelFsm>(offer);
  const auto is_asking = [machine] { return machine->ActiveStateName() == "Asking"; };
  Await(game, engine::Format("her question about {0}", offer), is_asking, 40s);
  // The machine can be Asking before her animator has reached the looping pose, so the player
  // looks at her first and the pose is awaited separately.
  User(game).LookAt(Partner::Instance()->NeckTransform()->Position());
  Await(game, "the pose of her question",
        [] { return Partner::Instance()->GetAnimator()->GetCurrentStateInfo(0).IsTag("Dialog_Loop"); });
}

void PointAndListen(TestGame& game, std::string_view offer) {
  const auto machine = game.Find<engine::LevelFsm>(offer);
  Await(game, engine::Format("{0} to be on offer", offer),
        [machine] { return machine->ActiveStateName() == "Waiting"; });
  Shoot(game, offer);
  AwaitQuestion(game, offer);
}

void AcceptOffer(TestGame& game, std::string_view offer) {
  const auto machine = game.Find<engine::LevelFsm>(offer);
  PointAndListen(game, offer);
  User(game).Nod();
  const auto is_in = [machine](std::string_view state) {
    // An empty machine handle counts as being in no state, which lets is_over hold once the
    // offer's object is gone.
    return machine && machine->ActiveStateName() == state;
  };
  // Without this wait is_over would hold at once, since Asking is none of the three states that it
  // looks for.
  Await(game, engine::Format("her to take the nod for {0}", offer), [&] { return is_in("Stepping"); });
  // An offer that takes her out of the room never gets beyond its last step.
  const auto is_over = [&] {
    return !(is_in("Stepping") || is_in("Acting") || is_in("Finishing")) ||
           !Partner::Instance()->AI()->IsEnabled();
  };
  Await(game, engine::Format("her to be done with {0}", offer), is_over, 20s);
}

}  // namespace test
