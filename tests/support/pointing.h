// Playing with the pointer, through the device alone.
#pragma once

#include <string_view>

#include "game/player/player.h"
#include "support/user.h"

namespace test {

/// Brings up the framework and "Player/Player" at the origin, with the in-game pointer ready and every
/// function on but FixedCamera. Load a partner first, if the head gesture is to find her.
engine::Ref<game::Player> SeatPlayer(TestGame& game);

/// Turns the head until the active pointer's ray, which need not be the line of sight, passes through a
/// point.
void Aim(TestGame& game, engine::Vector3 point);

/// Waits until the pointer is ready, aims, presses and lets the shot run out. Throws when no shot comes of
/// it.
void Shoot(TestGame& game, engine::Vector3 point);
/// At the middle of the object's collider.
void Shoot(TestGame& game, std::string_view path);

}  // namespace test
