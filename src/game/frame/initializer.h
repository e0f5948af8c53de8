#pragma once

#include "game/frame/prelude.h"

namespace game {

/// Silences the game's log. It comes first in the first scene.
///
/// There is no culture to set: the engine prints and parses numbers in one way everywhere, which is that of
/// "ja-JP".
class Initializer : public engine::Component {
 private:
  void OnCreate() override { Log::SetEnabled(false); }
};

}  // namespace game
