/*
 * Moves through the game by looking up the present area in a table of ways out, running that
 * entry, and waiting for the change of area that it sets off. Whereabouts supplies both the key of
 * the table and the sign that a change is under way, its empty answer.
 */
#include "support/walkthrough/route.h"

#include <map>
#include <stdexcept>

#include "game/flow/areas/game_manager.h"
#include "support/boot.h"
#include "support/menus.h"
#include "support/user.h"
#include "support/walkthrough/gallery.h"
#include "support/walkthrough/garden.h"
#include "support/walkthrough/hall.h"
#include "support/walkthrough/parlour.h"
#include "support/walkthrough/stage.h"
#include "support/walkthrough/workshop.h"

namespace test {
namespace {

using game::GameManager;

// SolveHall needs a lambda because a function pointer does not carry its default argument. The
// entry for the credits does nothing: PlayArea just waits for the next area.
const std::map<std::string_view, void (*)(TestGame&)> WaysOut = {
    {"Main", [](TestGame& game) { StartSlot(game, 0); }},
    {"Hall", [](TestGame& game) { SolveHall(game); }},
    {"Gallery", SolveGallery},
    {"Workshop", SolveWorkshop},
    {"Stage", WinBattle},
    {"Parlour", WinShogi},
    {"Garden", FinishGarden},
    {"Credits", [](TestGame&) {}},
    {"GameOver", [](TestGame& game) { Choose(game, "Retry/Choices/Current"); }},
};

}  // namespace

std::string Whereabouts() {
  if (!GameManager::IsExists() || GameManager::Instance()->IsLoading()) return "";
  const std::string& scene = engine::World::Current().ActiveScene().Name();
  return scene == GameManager::GameOverSceneName ? scene : GameManager::Instance()->CurrentAreaName();
}

// An empty answer marks the start of a change and a filled one its end. Each wait has the full
// limit, so the default allows up to 180s in all.
std::string AwaitNextArea(TestGame& game, Duration limit) {
  Await(game, "an area change", [] { return Whereabouts().empty(); }, limit);
  Await(game, "the end of the area change", [] { return !Whereabouts().empty(); }, limit);
  return Whereabouts();
}

std::string PlayArea(TestGame& game) {
  const std::string area = Whereabouts();
  const auto way_out = WaysOut.find(area);
  // This also throws during a change, as the empty name has no entry.
  if (way_out == WaysOut.end()) throw std::runtime_error(engine::Format("no way out of \"{0}\"", area));
  User(game).Face(0, 0);
  way_out->second(game);
  User(game).Face(0, 0);
  return AwaitNextArea(game);
}

void PlayUntil(TestGame& game, std::string_view area) {
  while (Whereabouts() != area) {
    // Only arriving in "Main" counts as the end; starting there is fine. A game over is played on
    // through its own entry in the table.
    if (PlayArea(game) == "Main" && area != "Main")
      throw std::runtime_error(engine::Format("the game ended before {0}", area));
  }
}

}  // namespace test
