/*
 * Waits for a named state before it acts, then follows "Logic" through the ending to the
 * departure.
 */
#include "support/walkthrough/garden.h"

#include "support/walkthrough/offer.h"

namespace test {

void AskForFlowers(TestGame& game) {
  AwaitState(game, "Gift", "Waiting");
  AcceptOffer(game, "Gift");
  User(game).Face(0, 0);
  AwaitState(game, "Logic", "Ending");
}

void FinishGarden(TestGame& game) {
  AskForFlowers(game);
  AwaitState(game, "Logic", "Leaving");
}

}  // namespace test
