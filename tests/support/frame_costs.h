#pragma once

#include <span>
#include <vector>

#include "engine/render/graphics.h"
#include "support/test_game.h"

namespace test {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// How long this thread has had the processor. Unlike the wall's clock, other programs do not move it.
Milliseconds ThreadTime();

/// One step of the world and the renderer's work for two eyes, without the GL driver.
struct FrameCost {
  Milliseconds Time{};
  int64_t Allocations = 0;
  engine::FrameStats Drawn;
  bool IsPlayed = false;  ///< It began and ended in one area, with no change under way.
};

/// The cost of each frame that `play` steps. What it does between frames is not counted.
std::vector<FrameCost> RecordFrames(TestGame& game, const std::function<void()>& play);

/// The most allocations that over a quarter of the frames of any one second have each made. Something that
/// begins or ends may allocate, for a few frames; what goes on, be it in every third frame, must not.
int64_t SteadyAllocations(std::span<const FrameCost> frames);

/// The most draw calls, and the most triangles, of any frame.
engine::FrameStats MostDrawn(std::span<const FrameCost> frames);

/// Sweeps the view from side to side, level and then lowered, in a little over two seconds.
void LookAround(TestGame& game);

}  // namespace test
