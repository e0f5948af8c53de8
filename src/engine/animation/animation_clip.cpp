/*
 * Turns normalised times, which count passes of the clip, into sample times, root travel and
 * passed events. Travel and CollectEvents both split a step with ForEachPass, so a looping clip
 * that wraps within one step loses neither the end of one pass nor the start of the next.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {
namespace {

/// A step that spans more passes than this plays only the last of them.
constexpr double MostPasses = 16;

/// Calls `visit(from, to)` with the part, 0..1, of each pass that lies between two normalised times.
template <class Visitor>
void ForEachPass(bool loops, double from, double to, Visitor visit) {
  // From 0.8 to 2.3 a loop visits (0.8, 1), (0, 1) and (0, 0.3). A step backwards visits nothing.
  const double first = loops ? std::max(std::floor(from), std::floor(to) - MostPasses) : 0;
  const int count = loops ? static_cast<int>(Clamp(std::ceil(to) - first, 0, MostPasses + 1)) : 1;
  for (int i = 0; i < count; ++i) {
    const double start = Clamp(from - (first + i), 0, 1), end = Clamp(to - (first + i), 0, 1);
    if (start < end) visit(start, end);
  }
}

}  // namespace

float AnimationClip::SecondsAt(double normalized_time) const {
  const double fraction =
      Loops() ? normalized_time - std::floor(normalized_time) : Clamp(normalized_time, 0, 1);
  return static_cast<float>(fraction * Length());
}

RootStep AnimationClip::Travel(double normalized_from, double normalized_to) const {
  RootStep travel;
  ForEachPass(Loops(), normalized_from, normalized_to, [&](double from, double to) {
    travel = travel.Then(
        Contents_.Root.Between(static_cast<float>(from * Length()), static_cast<float>(to * Length())));
  });
  return travel;
}

void AnimationClip::CollectEvents(double normalized_from, double normalized_to,
                                  std::vector<const AnimationEvent*>& events) const {
  ForEachPass(Loops(), normalized_from, normalized_to, [&](double from, double to) {
    for (const AnimationEvent& event : Contents_.Events) {
      const double time = Length() > 0 ? static_cast<double>(event.Time) / Length() : 0;
      // The test for 1 lets an event at the very end fire with the pass that reaches it; the next
      // pass starts at 0 and does not repeat it.
      if (time >= from && (time < to || to == 1)) events.push_back(&event);
    }
  });
}

}  // namespace engine
