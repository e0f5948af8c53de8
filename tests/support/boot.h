// Starting the real game, or its services alone. Saves stay in memory unless UseStore is called first, and
// the system's language is English unless the test has set `Global<UserLocale>()`.
#pragma once

#include <filesystem>

#include "game/frame/save/user_data.h"
#include "support/test_game.h"

namespace test {

/// Runs until the condition holds. When `limit` passes first it throws, saying what it waited for and what
/// the log complained of.
void Await(TestGame& game, std::string_view what, const std::function<bool()>& condition,
           Duration limit = 10s);

/// Keeps the saves in a folder, from which a later TestGame can start again.
void UseStore(TestGame& game, const std::filesystem::path& folder);

/// Brings up "System/Framework" alone, and runs until it is initialised: captions, saves, sound and the
/// camera rig.
void StartFramework(TestGame& game);

/// Starts the game as the program does, and runs until the area "Main" has been entered.
void Boot(TestGame& game);

/// Starts the game directly in an area of the area table, with a save slot current, and runs until the area
/// has been entered. `prepare` may change the slot's record first.
void StartIn(TestGame& game, std::string_view area,
             const std::function<void(game::UserData&)>& prepare = nullptr);

/// Runs until that area has been entered, and throws when `limit` passes first. "GameOver", which is no area,
/// counts as one here.
void AwaitArea(TestGame& game, std::string_view area, Duration limit = 60s);

}  // namespace test
