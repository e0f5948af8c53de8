/*
 * Registers the types of the game's flow with the engine: areas, the actions that level logic runs
 * on them, the retry book and the screens outside play. Register passes the same registry on to
 * the monitor room's own function, so one call brings in both sets.
 */
#include "game/flow/register.h"

#include "game/flow/actions/change_area.h"
#include "game/flow/actions/progress_actions.h"
#include "game/flow/actions/room_env_sound_actions.h"
#include "game/flow/areas/game_scene.h"
#include "game/flow/areas/room.h"
#include "game/flow/monitor/register_monitor.h"
#include "game/flow/retry/select_restart_area.h"
#include "game/flow/screens/options/language_screen_controller.h"
#include "game/flow/screens/options/option_screen_controller.h"
#include "game/flow/screens/options/sound_bar.h"
#include "game/flow/screens/paged_screens.h"
#include "game/flow/screens/slots/save_data_handler.h"
#include "game/flow/screens/title_screen_controller.h"

namespace game::flow {

void Register(engine::Registry& registry) {
  registry.Add<GameScene, GameManager, AreaManager, AreaSO, AreaGroupSO, Room, RoomResource, ExitInfo>();
  registry.Add<ChangeArea, UpdateTrophy, GameOverVideoIsSkip, GetGameOverVideoName, IsRestartedArea>();
  registry.Add<PlayRoomEnvSound, StopRoomEnvSound>();
  registry.Add<AreaSelector, RetryAreaSO, SelectRestartArea>();

  registry.Add<OutgameMain, TitleScreenController, SaveDataHandler, SaveSlot>();
  registry.Add<OptionScreenController, SoundBar, VolumeButton, LanguageScreenController, LanguageSlot>();
  registry.Add<InstructionScreensController, LicenseInfoScreensController>();
  // The monitor room's types are listed in that function, so a new one belongs there and not in
  // the lists above.
  RegisterMonitorRoom(registry);
}

}  // namespace game::flow
