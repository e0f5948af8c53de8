/*
 * Solves the Workshop as a chain of accepted offers. Each returns when the partner is done, so the
 * next is made only then, and the longer steps end on a machine state that confirms the result.
 */
#include "support/walkthrough/workshop.h"

#include "support/walkthrough/offer.h"

namespace test {

void PullWorkshopLever(TestGame& game, std::string_view lever) {
  AcceptOffer(game, engine::Format("Levers/{0}/Offer", lever));
}

void CutWorkshopRope(TestGame& game, std::string_view rope) {
  AcceptOffer(game, engine::Format("RopeBoard/Offers/{0}", rope));
}

void WinMedalInWorkshop(TestGame& game) {
  CutWorkshopRope(game, "Right");
  CutWorkshopRope(game, "Left");
  AwaitState(game, "Prize", "Won");
}

void BringTrainIn(TestGame& game) {
  // The order is part of the solution, and "Blue" is pulled twice.
  for (const std::string_view lever : {"Red", "Blue", "Blue", "Go"}) PullWorkshopLever(game, lever);
  AwaitState(game, "Logic", "Open");
}

void LeaveWorkshop(TestGame& game) { AcceptOffer(game, "WayOut"); }

void SolveWorkshop(TestGame& game) {
  WinMedalInWorkshop(game);
  BringTrainIn(game);
  LeaveWorkshop(game);
}

}  // namespace test
