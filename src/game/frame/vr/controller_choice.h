#pragma once

#include <string_view>
#include <vector>

#include "game/frame/vr/vr_manager.h"

namespace game {

/// The controllers to play with, or the caption that asks for others.
struct ControllerChoice {
  std::vector<VRManager::VRControllerInfo> Accepted;
  bool NeedsCalibration = false;  ///< They cannot tell which hand holds them.
  std::string_view ErrorMessageId;
};

/// Prefers one controller for each hand, the left one first; else takes what the tracking system allows.
ControllerChoice ChooseControllers(const VRManager::VRSystemInfo& system);

}  // namespace game
