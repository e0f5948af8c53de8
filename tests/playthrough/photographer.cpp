/*
 * Decides at regular looks whether the game shows something new that has come to rest, and takes a
 * picture of it if so. A sight is the place, the state of the room's logic and all label texts
 * joined in one string. Watch counts how many looks the sight has stayed the same, and hands the
 * place to Take once that count is high enough. Take numbers and checks the picture and notes the
 * place.
 */
#include "playthrough/photographer.h"

#include "engine/fsm/level_fsm.h"
#include "engine/ui/text.h"
#include "game/flow/areas/game_manager.h"
#include "game/flow/screens/outgame_main.h"
#include "game/frame/framework.h"
#include "game/frame/view/screen_fade.h"
#include "game/frame/vr/calibration.h"
#include "support/folders.h"
#include "support/pictures.h"
#include "support/sanitizers.h"

namespace test {
namespace {

constexpr int FramesPerLook = 12;
constexpr int LooksUntilSettled = 2;
constexpr int LooksUntilTheBookIsOpen = 9;
constexpr int LooksPerMonitorPicture = 24;
constexpr std::string_view MonitorRoom = "MonitorRoom";

/// "" while there is nothing to see.
std::string Place(TestGame& game) {
  // This check comes first, since the later ones use the game's services. Even a faint fade counts
  // as nothing to see.
  if (!game::GameManager::IsExists()) return "";
  if (game::Framework::Instance()->GetCalibration()->IsCalibrating()) return "Calibration";
  if (game::ScreenFade::Instance()->CurrentColor().A > 0) return "";
  if (game::GameFlow::Find()->IsMonitorDemoPlaying()) return std::string(MonitorRoom);
  const auto menus = game.World().FindComponents<game::OutgameMain>();
  return menus.empty() ? game.World().ActiveScene().Name() : engine::Format("{0}", menus[0]->CurrentScreen());
}

std::string StepOfTheRoom(TestGame& game) {
  const engine::Object* const logic = game.World().FindObject("Logic");
  return logic ? std::string(logic->GetComponent<engine::LevelFsm>()->ActiveStateName()) : "";
}

std::string WordsOnShow(TestGame& game) {
  std::string words;
  for (const auto& label : game.World().FindComponents<engine::Text>()) words += label->GetText();
  return words;
}

}  // namespace

// Folder() reads Album_, which is set by then. A folder that does not exist yet is no error.
Photographer::Photographer(std::string album) : Album_(std::move(album)) {
  std::filesystem::remove_all(Folder());
}

std::filesystem::path Photographer::Folder() const { return BuildFolder() / "shots" / Album_; }

void Photographer::Watch(TestGame& game) {
  if (engine::Time::FrameCount() % FramesPerLook != 0) return;
  const std::string place = Place(game);
  const std::string sight = place + StepOfTheRoom(game) + WordsOnShow(game);
  // The count is 0 at the first look at a sight. It is kept up before the return below, so a
  // change made while nothing is visible still starts it afresh.
  LooksAtSight_ = std::exchange(Sight_, sight) == sight ? LooksAtSight_ + 1 : 0;
  if (place.empty() || game.Device().Wearer().IsMoving()) return;

  // Two further looks of 12 frames make 24 frames after a sight is first seen; for the game over
  // it is 9 looks, or 108 frames.
  const int settled =
      place == game::GameManager::GameOverSceneName ? LooksUntilTheBookIsOpen : LooksUntilSettled;
  // An unchanged monitor room is taken at look 12, then 36, then 60. Elsewhere the sight is stored
  // only once it has settled, so one that passes too soon can still be taken later, and one
  // already taken is not repeated.
  const bool is_due = place == MonitorRoom
                          ? LooksAtSight_ % LooksPerMonitorPicture == LooksPerMonitorPicture / 2
                          : LooksAtSight_ >= settled && SightsTaken_.insert(sight).second;
  if (is_due) Take(place);
}

void Photographer::Take(const std::string& place) {
  constexpr PictureOptions Options =
      IsSanitized ? PictureOptions{.Width = 320, .Height = 200, .Samples = 0} : PictureOptions{};
  const std::string name = engine::Format("{0}/{1:03}-{2}", Album_, ++Count_, place);
  const Picture picture = TakePicture(name, Options);
  const float tone = Brightness(picture.At(0, 0));
  // More than a thousandth of the picture must differ clearly in brightness from its corner: at
  // 320 by 200, more than 64 pixels.
  EXPECT_GT(
      picture.ShareOf([tone](engine::Color color) { return std::abs(Brightness(color) - tone) > 0.2f; }),
      0.001f)
      << name << " shows nothing";
  Places_.insert(place);
}

}  // namespace test
