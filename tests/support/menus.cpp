/*
 * Works the out-of-game menus as a user would, by looking, pressing and waiting. The functions
 * follow the order of the screens: PassToTitle ends at the title, where StartSlot begins. Both
 * press their buttons through Choose, which waits for the button before it shoots at it.
 */
#include "support/menus.h"

#include "engine/physics/collider.h"
#include "game/flow/screens/options/language_screen_controller.h"
#include "game/flow/screens/outgame_main.h"
#include "game/frame/framework.h"
#include "game/frame/vr/calibration.h"
#include "game/player/player.h"
#include "support/boot.h"
#include "support/pointing.h"
#include "support/user.h"

namespace test {
namespace {

using Screen = game::OutgameMain::Screen;

void Choose(TestGame& game, const engine::Ref<engine::Collider>& button) {
  // The button must be live and the pointer function on, as an aimed press needs both.
  const auto is_offered = [button] {
    return button->IsActiveAndEnabled() &&
           game::Player::Instance()->HasFunction(game::Player::FunctionMask::Pointer);
  };
  Await(game, "the button " + button->Owner().Path(), is_offered, 60s);
  Shoot(game, button->Owner().Position());
  game.Step();  // what the button has opened starts
}

}  // namespace

void Choose(TestGame& game, std::string_view button) { Choose(game, game.Find<engine::Collider>(button)); }

void PassToTitle(TestGame& game, size_t language, Duration glance) {
  const auto menus = game.Find<game::OutgameMain>("Menus");
  User user(game);
  game.Run(glance);
  user.Press();
  Await(game, "the logo's end", [menus] { return menus->CurrentScreen() != Screen::Logo; });
  // Skipped when the logo leads to another screen, and then language has no effect.
  if (menus->CurrentScreen() == Screen::Language) {
    game.Step();
    game.Run(glance);
    const auto entries = game.Find("Menus/Languages")->GetComponentsInChildren<game::LanguageSlot>();
    // at() throws when the language index is past the last entry.
    Choose(game, entries.at(language)->Owner().GetComponent<engine::Collider>());
  }

  const auto calibration = game::Framework::Instance()->GetCalibration();
  Await(game, "the calibration", [calibration] { return calibration->IsCalibrating(); });
  // The press comes only after the head has faced straight ahead for 1.5 seconds.
  user.Face(0, 0);
  game.Run(1.5s);
  user.Press();
  Await(game, "the title", [menus] { return menus->CurrentScreen() == Screen::Title; }, 60s);
}

void StartSlot(TestGame& game, int32_t slot) {
  Choose(game, "Menus/Title/StartGame");
  Choose(game, engine::Format("Menus/Slots/Slot{0}", slot));
}

}  // namespace test
