#include "support/walkthrough/hall.h"

#include "engine/fsm/level_fsm.h"
#include "support/boot.h"
#include "support/walkthrough/offer.h"

namespace test {
namespace {

void AwaitState(TestGame& game, std::string_view path, std::string_view state) {
  const auto machine = game.Find<engine::LevelFsm>(path);
  Await(
      game, engine::Format("{0} to reach {1}", path, state),
      [&] { return machine->ActiveStateName() == state; }, 30s);
}

}  // namespace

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
  AwaitState(game, "Offers/Call", "Listening");
  User(game).ShakeHands();
  AwaitState(game, "Offers/Call", "Coming");
  AwaitState(game, "Offers/Call", "Listening");
}

}  // namespace test
