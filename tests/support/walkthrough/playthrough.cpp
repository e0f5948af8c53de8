/*
 * Strings the menus, the Hall and the route into two long sittings. Small helpers choose a button
 * or read a screen, and each ends by facing ahead for a glance, so the next step starts from a
 * known view. The second sitting enters through the first slot again, and so relies on what the
 * store holds.
 */
#include "support/walkthrough/playthrough.h"

#include "support/boot.h"
#include "support/menus.h"
#include "support/user.h"
#include "support/walkthrough/hall.h"
#include "support/walkthrough/route.h"

namespace test {
namespace {

void LookAhead(TestGame& game) {
  User(game).Face(0, 0);
  game.Run(Glance);
}

void Open(TestGame& game, std::string_view button) {
  Choose(game, engine::Format("Menus/{0}", button));
  LookAhead(game);
}

void ReadPages(TestGame& game, std::string_view screen) {
  constexpr int MostPages = 20;
  const auto pages = game.Find(engine::Format("Menus/{0}", screen));
  // Next is pressed until it closes the screen. The cap of 20 presses keeps a screen that stays
  // open from looping for ever.
  for (int page = 0; page < MostPages && pages->IsActive(); ++page)
    Open(game, engine::Format("{0}/Next", screen));
}

void BrowseTitle(TestGame& game) {
  LookAhead(game);
  Open(game, "Title/Instructions");
  ReadPages(game, "Instructions");
  Open(game, "Title/Options");
  Open(game, "Options/ViewLicences");
  ReadPages(game, "Options/Licences");
  Open(game, "Options/Back");
}

void StartFirstSlot(TestGame& game) {
  Open(game, "Title/StartGame");
  Choose(game, "Menus/Slots/Slot0");
  User(game).Face(0, 0);
  AwaitNextArea(game);
}

void LoseAndRetry(TestGame& game) {
  LoseInHall(game);
  User(game).Face(0, 0);
  AwaitArea(game, "GameOver");
  const auto choices = game.Find("Retry/Choices");
  Await(game, "the retry book", [choices] { return choices->IsActive(); }, 60s);
  game.Run(2 * Glance);  // the view fades in, and the book opens
  // At the retry book the area is "GameOver", so this chooses the current try and waits until the
  // area has been entered again.
  PlayArea(game);
}

void PlayOnTo(TestGame& game, std::string_view area) {
  // The body runs before the test, so at least one area is played. From the Hall to "Workshop" it
  // runs twice, by way of the Gallery.
  do {
    LookAhead(game);
  } while (PlayArea(game) != area && Whereabouts() != "GameOver" && Whereabouts() != "Main");
  // The loop also stops at "GameOver" and "Main". The limit of 0s allows no further play, so the
  // area must have been reached by now.
  AwaitArea(game, area, 0s);
}

}  // namespace

void PlayFirstSitting(TestGame& game, size_t language) {
  Boot(game);
  PassToTitle(game, language, Glance);
  BrowseTitle(game);
  StartFirstSlot(game);
  LookAhead(game);
  // The call and the box come before the loss, since losing ends this visit to the room.
  CallLirraInHall(game);
  FetchBoxInHall(game);
  LoseAndRetry(game);
  PlayOnTo(game, "Workshop");
}

void PlaySecondSitting(TestGame& game) {
  Boot(game);
  PassToTitle(game);
  StartFirstSlot(game);
  PlayOnTo(game, "Main");
  LookAhead(game);
}

}  // namespace test
