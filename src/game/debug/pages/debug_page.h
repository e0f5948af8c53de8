#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/frame/prelude.h"

namespace game {

/// One page of the debug panel. The DebugManager shows it by activating its object.
class DebugPage : public engine::Component {
 protected:
  /// A page may lack any of its texts.
  static void Show(Ref<engine::Text> label, std::string_view text) {
    if (label) label->SetText(text);
  }
};

}  // namespace game
