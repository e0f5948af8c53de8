/*
 * Measures the processor time, allocations and drawing of a test's frames. RecordFrames hangs one
 * callback before the frame and one after it: the first notes the starting values, the second
 * turns them into a FrameCost. The two summaries then read the list of costs.
 */
#include "support/frame_costs.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "support/allocations.h"
#include "support/pictures.h"
#include "support/user.h"
#include "support/walkthrough/route.h"

namespace test {

Milliseconds ThreadTime() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

std::vector<FrameCost> RecordFrames(TestGame& game, const std::function<void()>& play) {
  std::vector<FrameCost> frames;
  std::string area;
  int64_t allocations = 0;
  Milliseconds start{};
  game.WatchBefore([&] {
    area = Whereabouts();
    allocations = Allocations();
    start = ThreadTime();
  });
  game.Watch([&] {
    const engine::FrameStats drawn = MeasureFrame();
    // MeasureFrame has run by now, so its time and allocations count towards the frame; push_back
    // comes later and does not.
    FrameCost cost{ThreadTime() - start, Allocations() - allocations, drawn};
    cost.IsPlayed = !area.empty() && Whereabouts() == area;
    frames.push_back(cost);
  });
  play();
  // The callbacks refer to locals of this function, so they must go before it returns.
  game.WatchBefore(nullptr);
  game.Watch(nullptr);
  return frames;
}

int64_t SteadyAllocations(std::span<const FrameCost> frames) {
  std::array<int64_t, 72> second{};
  // A quarter of 72 is 18, and index 18 in descending order is the 19th highest count: 19 frames,
  // over a quarter, made at least that many.
  const auto quartile = second.begin() + second.size() / 4;
  int64_t most = 0;
  for (size_t first = 0; first + second.size() <= frames.size(); ++first) {
    std::ranges::transform(frames.subspan(first, second.size()), second.begin(), &FrameCost::Allocations);
    std::ranges::nth_element(second, quartile, std::greater());
    most = std::max(most, *quartile);
  }
  return most;
}

engine::FrameStats MostDrawn(std::span<const FrameCost> frames) {
  engine::FrameStats most;
  for (const FrameCost& frame : frames) {
    most = {std::max(most.DrawCalls, frame.Drawn.DrawCalls), std::max(most.Triangles, frame.Drawn.Triangles)};
  }
  return most;
}

void LookAround(TestGame& game) {
  User user(game);
  for (const float pitch : {0.0f, 35.0f}) {
    for (int yaw = -120; yaw <= 120; yaw += 3) user.Face(static_cast<float>(yaw), pitch);
  }
  user.Face(0, 0);
}

}  // namespace test
