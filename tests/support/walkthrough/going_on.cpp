/*
 * Plays on from whatever state the game is in. GoOn repeats MakeNextMove until the area has
 * changed, and MakeNextMove picks the function for the current area from a table. These functions
 * read the scene afresh and remember nothing, so a move that failed or was interrupted is simply
 * chosen again. Failures travel as text, and only GoOn throws, once its time is up.
 */
#include "support/walkthrough/going_on.h"

#include <map>
#include <stdexcept>

#include "game/flow/screens/options/language_screen_controller.h"
#include "game/flow/screens/outgame_main.h"
#include "game/frame/view/camera_rig.h"
#include "game/frame/view/screen_fade.h"
#include "game/frame/vr/calibration.h"
#include "game/frame/vr/vr_manager.h"
#include "game/shogi/table/user_input.h"
#include "support/menus.h"
#include "support/pointing.h"
#include "support/walkthrough/offer.h"
#include "support/walkthrough/parlour.h"
#include "support/walkthrough/route.h"

namespace test {
namespace {

using engine::Format;
using engine::LevelFsm;

// A path without an object throws instead of giving false, and MakeNextMove reports that as its
// failure.
bool IsShown(TestGame& game, std::string_view path) { return game.Find(path)->IsActiveInHierarchy(); }

// The machine is looked up only when its object is active, so a state left in a hidden one does
// not count.
bool IsIn(TestGame& game, std::string_view path, std::string_view state) {
  return IsShown(game, path) && game.Find<LevelFsm>(path)->ActiveStateName() == state;
}

engine::FsmVariables& VariablesOf(TestGame& game, std::string_view path) {
  return game.Find<LevelFsm>(path)->Variables();
}

/// A question that is already being asked is left to lapse.
void AcceptIfOnOffer(TestGame& game, std::string_view offer) {
  if (IsIn(game, offer, "Waiting")) AcceptOffer(game, offer);
}

void MoveInMenus(TestGame& game) {
  // What lies on top comes first.
  for (const std::string_view button : {"Slots/Confirmation/Cancel", "Slots/Dialog/Cancel", "Slots/Slot0",
                                        "Options/Licences/Next", "Instructions/Next", "Title/StartGame"}) {
    if (const std::string path = Format("Menus/{0}", button); IsShown(game, path)) return Shoot(game, path);
  }
  // Language slots are found by type, not by path, and the first will do.
  if (const auto languages = game.World().FindComponents<game::LanguageSlot>(); !languages.empty())
    return Shoot(game, languages.front()->Owner().Position());
  // Reached only when no button above and no language slot is there, so Back does not cut those
  // choices short.
  if (IsShown(game, "Menus/Options/Back")) Shoot(game, "Menus/Options/Back");
}

void MoveInHall(TestGame& game) {
  AcceptIfOnOffer(game, IsShown(game, "Offers/Doors") ? "Offers/Doors/Gallery" : "SunLever/Offer");
}

// Turns the first crank whose position differs from its goal. With the mirror at its goal and the
// half mirror at 1 of 2, the half mirror's offer is taken. A mechanism that is not "Raised" ends
// the move, so later cranks wait for it.
void MoveInGallery(TestGame& game) {
  for (const std::string_view crank : {"Mirror", "HalfMirror", "Prism"}) {
    const std::string mechanism = Format("Cranks/{0}/Mechanism", crank);
    if (!IsIn(game, mechanism, "Raised")) return;
    engine::FsmVariables& variables = VariablesOf(game, mechanism);
    if (*variables.Find<int32_t>("Position") != *variables.Find<int32_t>("Goal"))
      return AcceptIfOnOffer(game, Format("Cranks/{0}/Offer", crank));
  }
}

// The order matters: the way out once the station's train is shown, else the red lever until RedOn
// holds, then the blue one until BlueWay is 2, and only then Go. With BlueWay at 1, the blue lever
// is pulled again.
void MoveInWorkshop(TestGame& game) {
  constexpr int32_t ThroughTheTunnel = 2;
  if (IsShown(game, "Railway/StationTrain")) return AcceptIfOnOffer(game, "WayOut");
  engine::FsmVariables& points = VariablesOf(game, "Railway");
  if (!*points.Find<bool>("RedOn")) return AcceptIfOnOffer(game, "Levers/Red/Offer");
  const bool is_set = *points.Find<int32_t>("BlueWay") == ThroughTheTunnel;
  AcceptIfOnOffer(game, is_set ? "Levers/Go/Offer" : "Levers/Blue/Offer");
}

void MoveOnStage(TestGame& game) {
  if (IsShown(game, "Cues/Leave")) return Shoot(game, "Gate");
  if (IsShown(game, "Cues/Rehearse") || IsShown(game, "Cues/Now")) User(game).ShakeHands();
}

// While the board takes no input the way out is tried, which does nothing until that offer is
// waiting.
void MoveInParlour(TestGame& game) {
  if (!game.Find<game::DobutsuShogi::UserInput>("Shogi/Game")->IsWaitInput())
    return AcceptIfOnOffer(game, "WayOut");
  MakeShogiMove(game, BestShogiMove(game));
}

void MoveAtRetryBook(TestGame& game) {
  if (IsShown(game, "Retry/Choices/Current")) Shoot(game, "Retry/Choices/Current");
}

// The keys must equal what Whereabouts gives. An area without an entry gets no move, only the
// short wait.
const std::map<std::string_view, void (*)(TestGame&)> Moves = {
    {"Main", MoveInMenus},
    {"Hall", MoveInHall},
    {"Gallery", MoveInGallery},
    {"Workshop", MoveInWorkshop},
    {"Stage", MoveOnStage},
    {"Parlour", MoveInParlour},
    {"Garden", [](TestGame& game) { AcceptIfOnOffer(game, "Offers/Gift"); }},
    {"GameOver", MoveAtRetryBook},
};

/// A fade or an overlay that never goes is a dead end too, whatever could be hit blindly behind it.
bool CanSee() {
  // No manager yet counts as covered, and so does a fade that is not wholly transparent.
  const auto manager = game::VRManager::Ready();
  return manager && !manager->GetCameraRig()->EnabledOverlay() &&
         game::ScreenFade::Instance()->CurrentColor().A == 0;
}

// Undoes whatever the device was left with. It steps no frame itself; the first move's frames
// carry it out.
void SitProperly(TestGame& game) {
  engine::ScriptedDevice& device = game.Device();
  device.SetConnected(engine::Controller::LeftTouch, true);
  device.SetConnected(engine::Controller::RightTouch, true);
  device.SetFocused(true);
  device.SetUserPresent(true);
  device.Wearer().Face(0, 0);
  device.Wearer().SitBack();
}

std::string DescribeState(TestGame& game) {
  std::string text = Format("time scale {0}", engine::Time::Scale());
  for (const auto& machine : game.World().FindComponents<LevelFsm>())
    text += Format("\n  {0}: {1}", machine->Owner().Path(), machine->ActiveStateName());
  return text;
}

}  // namespace

std::string MakeNextMove(TestGame& game) {
  User(game).Face(0, 0);
  // Lets the last move take effect before the scene is read. Since time passes on each call, GoOn
  // reaches its deadline even when no move is possible.
  game.Run(0.3s);
  try {
    // Comes before the check of the view, so a calibration is answered even while something covers
    // it.
    if (game::Calibration::IsUnderWay()) {
      User(game).Press();
    } else if (!CanSee()) {
      return "the view is covered";
    } else if (const auto move = Moves.find(Whereabouts()); move != Moves.end()) {
      move->second(game);
    }
  } catch (const std::exception& failure) {
    return failure.what();
  }
  return "";
}

void GoOn(TestGame& game, Duration limit) {
  SitProperly(game);
  // Unscaled time runs on in a paused game, so a stuck pause also ends at the limit.
  const double deadline = engine::Time::UnscaledNow() + limit.count();
  std::string start, last_failure;
  while (engine::Time::UnscaledNow() < deadline) {
    const std::string area = Whereabouts();
    // Forgetting the start means that the area entered after a game over becomes the new one.
    // Hall, GameOver, Hall, Gallery returns only at Gallery. An empty area name, as during a
    // change, is neither a start nor an arrival.
    if (area == "GameOver") {
      start.clear();
    } else if (start.empty()) {
      start = area;
    } else if (!area.empty() && area != start && CanSee()) {
      return;
    }
    // The last failure is kept through later moves that succeed, so the final message may name an
    // older one.
    if (std::string failure = MakeNextMove(game); !failure.empty()) last_failure = std::move(failure);
  }
  throw std::runtime_error(
      Format("stuck in \"{0}\" (last failure: {1}); {2}", Whereabouts(), last_failure, DescribeState(game)));
}

}  // namespace test
