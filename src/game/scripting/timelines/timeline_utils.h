#pragma once

#include <memory>
#include <span>

#include "engine/timeline/playable_director.h"

namespace game {

class TimelineUtils {
 public:
  /// Seconds. For editing tools, as is CheckClipDuration; the game enforces no minimum.
  static constexpr double MinClipDuration = 0.0666;
  static void CheckClipDuration(std::span<const engine::TimelineClip> /*clips*/) {}

  /// Writes the table into the player's name table. With `is_propagate` its timeline's inheritable control
  /// clips keep the table too, and write it into their nested players at every later graph build.
  static void SetReferenceValues(engine::PlayableDirector& director,
                                 const std::shared_ptr<const engine::ReferenceTable>& table,
                                 bool is_propagate);

  /// For a clip's pause step: its timeline has only been paused, by level logic that tags the player.
  static bool IsOnlyPaused(const engine::ClipBehaviour& clip);
};

}  // namespace game
