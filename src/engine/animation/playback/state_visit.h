#pragma once

#include <span>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/playback/parameter_values.h"

namespace engine {

/// A controller's clips, one for each of its slots.
using SlotClips = std::span<const std::shared_ptr<const AnimationClip>>;

/// One stay in a state, from the start of the fade in to the end of the fade out.
class StateVisit {
 public:
  struct WeightedClip {
    size_t Slot;
    const AnimationClip* Clip;
    float Weight;
    float Speed;
  };

  StateVisit() { Clips_.reserve(16); }

  /// `number` tells this stay from the layer's others.
  void Begin(const AnimatorState& state, uint32_t number, float normalized_time);
  /// Works out the clips' weights, and from them the state's length.
  void Weigh(const ParameterValues& parameters, SlotClips clips);
  void Advance(float delta_time);

  const AnimatorState& State() const { return *State_; }
  uint32_t Number() const { return Number_; }
  AnimatorStateInfo Info() const;
  std::span<const WeightedClip> Clips() const { return Clips_; }
  double Time() const { return Time_; }

  // About the last advance.
  bool HasReached(float exit_time) const;
  RootStep Travel() const;
  void CollectEvents(std::vector<const AnimationEvent*>& events) const;

 private:
  void Add(const Motion& motion, float weight, float speed, const ParameterValues& parameters,
           SlotClips clips);

  const AnimatorState* State_ = nullptr;
  uint32_t Number_ = 0;
  std::vector<WeightedClip> Clips_;
  float Length_ = 1;  ///< Seconds at the state speed 1.
  bool Loops_ = false;
  double PreviousTime_ = 0, Time_ = 0;  ///< Normalised.
};

}  // namespace engine
