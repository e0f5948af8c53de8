#pragma once

#include <string>

#include "engine/core/math.h"

/// The ways into the area change. They keep the slot's books, and choose the demo and the fade.
///
/// The books are kept first: a change that is ignored because another runs has still counted.
namespace game::GameUtils {

/// Counts a clear of the current area, and goes where the area table says. An exit's demo may override the
/// colour.
void ChangeAreaByExit(int32_t exit_no, engine::Color fade_color);
/// With no demo. A name that is not in the table does nothing.
void ChangeAreaByAreaName(const std::string& area_name, engine::Color fade_color, bool is_update_prev_area);
/// Enters a scene that is no area.
void ChangeAreaBySceneName(const std::string& scene_name, engine::Color fade_color);
/// Counts a game over in the current area, and goes to the scene "GameOver".
void GameOver();
/// Goes to the current slot's saved position.
void Continue();

/// The area to go back to after a game over; "" when there is none, or no game manager.
std::string RestartAreaName();

}  // namespace game::GameUtils
