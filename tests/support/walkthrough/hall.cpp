/*
 * Plays the Hall through offers made to the partner, and through the states of the machines behind
 * them.
 */
#include "support/walkthrough/hall.h"

#include "support/walkthrough/offer.h"

namespace test {

void SolveHall(TestGame& game, HallExit exit) {
  AcceptOffer(game, "SunLever/Offer");
  AcceptOffer(game, exit == HallExit::Gallery ? "Offers/Doors/Gallery" : "Offers/Doors/Workshop");
}

void LoseInHall(TestGame& game) { AcceptOffer(game, "MoonLever/Offer"); }

void FetchBoxInHall(TestGame& game) {
  AcceptOffer(game, "Offers/Box");
  AwaitState(game, "Errand", "Delivered");
}

void CallLirraInHall(TestGame& game) {
  // Listening is awaited twice: here so that the hands are shaken while the machine listens, and
  // after Coming as the sign that the call has run its course.
  AwaitState(game, "Offers/Call", "Listening");
  User(game).ShakeHands();
  AwaitState(game, "Offers/Call", "Coming");
  AwaitState(game, "Offers/Call", "Listening");
}

}  // namespace test
