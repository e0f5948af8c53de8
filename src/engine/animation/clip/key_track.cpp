/*
 * Builds up a track's keys in order of time, tidies them once they are all in, and finds the key
 * before a given time.
 */
#include "engine/animation/clip/key_track.h"

#include <algorithm>

namespace engine {

void KeyTrack::Add(float time, Vector4 value) {
  Times_.push_back(time);
  Values_.push_back(value);
  const float span = time - Times_.front();
  // The average rate, from which Sample guesses a key: 5 keys over 2 s give 2 per second.
  KeysPerSecond_ = span > 1e-6f ? static_cast<float>(Times_.size() - 1) / span : 0;
}

void KeyTrack::AddStep(float time, Vector4 value) {
  if (!IsEmpty()) Add(time, Values_.back());
  Add(time, value);
}

void KeyTrack::AlignRotations() {
  for (size_t i = 1; i < Values_.size(); ++i) {
    if (glm::dot(Values_[i - 1], Values_[i]) < 0) Values_[i] = -Values_[i];
  }
}

void KeyTrack::Compact() {
  if (IsEmpty() || std::ranges::adjacent_find(Values_, std::not_equal_to()) != Values_.end()) return;
  Times_ = {0};
  Values_ = {Values_.front()};
}

size_t KeyTrack::KeyBefore(float time) const {
  // Leaving the first and last keys out of the search keeps the result between 0 and size - 2, so
  // Sample can read key + 1.
  return static_cast<size_t>(std::upper_bound(Times_.begin() + 1, Times_.end() - 1, time) - Times_.begin()) -
         1;
}

}  // namespace engine
