/*
 * Steps the world at its fixed rate by a steady clock, carrying the fraction of a frame over to
 * the next pass, and draws or sleeps after the steps.
 */
#include "app/game_loop.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

#include "engine/scene/time.h"

namespace game {

int FramePacer::Advance(Duration elapsed) {
  Owed_ += elapsed.count() * engine::Time::FramesPerSecond;
  const double due = std::floor(Owed_);
  // All whole frames are taken off, even those the cap then drops: 40.5 owed gives 18 steps and
  // leaves 0.5.
  Owed_ -= due;
  return static_cast<int>(std::min<double>(due, MostFramesPerPicture));
}

FramePacer::Duration FramePacer::UntilNextFrame() const {
  return Duration((1 - Owed_) / engine::Time::FramesPerSecond);
}

void RunGameLoop(engine::World& world, engine::Device& device) {
  using Clock = std::chrono::steady_clock;
  FramePacer pacer;
  Clock::time_point last = Clock::now();
  while (!world.WantsToQuit()) {
    const Clock::time_point now = Clock::now();
    const int frames = pacer.Advance(now - std::exchange(last, now));
    for (int i = 0; i < frames && !world.WantsToQuit(); ++i) world.Step();

    if (frames > 0 || device.SetsThePace()) {
      device.Draw();
    } else {
      std::this_thread::sleep_for(pacer.UntilNextFrame());
    }
  }
}

}  // namespace game
