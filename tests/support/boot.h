// Starting the real game, or its services alone. Saves stay in memory unless UseStore is called first, and
// the system's language is English unless the test has set `Global<UserLocale>()`.
#pragma once

#include <filesystem>

#include "support/test_game.h"

namespace test {

/// Keeps the saves in a folder, from which a later TestGame can start again.
void UseStore(TestGame& game, const std::filesystem::path& folder);

/// Brings up "System/Framework" alone, and runs until it is initialised: captions, saves, sound and the
/// camera rig.
void StartFramework(TestGame& game);

}  // namespace test
