#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "game/frame/registered.h"

namespace game {

/// The points at which the game writes into the debug panel's pages, while there is a panel.
class DebugReports : public Registered<DebugReports> {
 public:
  virtual void OnTrophyProgressChanged() = 0;
  virtual void SetGestureTexts(std::string_view result, std::string_view angle) = 0;
  virtual void SetFootPoseColor(bool left, engine::Color color) = 0;
  virtual void SetFootPoseText(std::string_view text, engine::Color color) = 0;

 protected:
  ~DebugReports() = default;
};

}  // namespace game
