#pragma once

#include <chrono>

#include "engine/scene/world.h"
#include "engine/xr/device.h"

namespace game {

/// Turns the time on the wall into whole frames of the world.
class FramePacer {
 public:
  using Duration = std::chrono::duration<double>;

  /// After a longer stall the world is not made to catch up: it would jump, and fall behind again.
  static constexpr int MostFramesPerPicture = 18;

  /// The frames that have become due now that `elapsed` more has passed.
  int Advance(Duration elapsed);
  Duration UntilNextFrame() const;

 private:
  /// In frames. Half a frame ahead, so that a display at the world's own rate, however it jitters, gets
  /// exactly one frame for each picture.
  double Owed_ = 0.5;
};

/// Steps the world as often as the clock asks and draws it as often as the device can, until it wants to
/// quit.
void RunGameLoop(engine::World& world, engine::Device& device);

}  // namespace game
