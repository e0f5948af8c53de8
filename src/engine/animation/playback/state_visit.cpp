/*
 * Follows one stay in a state by flattening its tree of motions into weighted clips and moving a
 * normalised time along. Weigh must run before Advance, because the clips' lengths set the pace.
 * Exit times, travel and events are then read from the span between the previous and the present
 * time.
 */
#include "engine/animation/playback/state_visit.h"

#include <algorithm>

namespace engine {
namespace {

/// A clip lighter than this is left out of the pose.
constexpr float LightestWeight = 1e-5f;
/// A clip lighter than this sends no events: a step that cannot be seen should not be heard.
constexpr float LightestHeard = 0.1f;

/// A parameter as a blend uses it; one that is not a number counts as 0.
float ValueOf(const ParameterValues& parameters, size_t index) {
  return std::isnan(parameters[index]) ? 0 : static_cast<float>(Clamp(parameters[index], -1e9, 1e9));
}

}  // namespace

void StateVisit::Begin(const AnimatorState& state, uint32_t number, float normalized_time) {
  State_ = &state;
  Number_ = number;
  // Equal times make an empty span, so nothing counts as passed before the first advance.
  PreviousTime_ = Time_ = normalized_time;
}

void StateVisit::Weigh(const ParameterValues& parameters, SlotClips clips) {
  Clips_.clear();
  Add(State_->Plays, 1, 1, parameters, clips);
  float length = 0, weight = 0;
  Loops_ = false;
  for (const WeightedClip& entry : Clips_) {
    Loops_ |= entry.Clip->Loops();
    if (entry.Clip->Length() <= 0) continue;  // a pose goes along with any pace
    // Clips of 1 s and 2 s at equal weight and speed 1 give 1.5 s; both follow the same normalised
    // time and so stay in step.
    length += entry.Weight * entry.Clip->Length() / entry.Speed;
    weight += entry.Weight;
  }
  // The fallback of 1 keeps Advance from dividing by zero when nothing has a length.
  Length_ = weight > 0 ? length / weight : 1;
}

void StateVisit::Add(const Motion& motion, float weight, float speed, const ParameterValues& parameters,
                     SlotClips clips) {
  if (weight < LightestWeight) return;
  speed *= motion.Speed;
  if (motion.Slot) return Clips_.push_back({*motion.Slot, clips[*motion.Slot].get(), weight, speed});

  if (!motion.Axes.empty()) {
    const Vector2 point(ValueOf(parameters, motion.Axes[0]),
                        motion.Axes.size() > 1 ? ValueOf(parameters, motion.Axes[1]) : 0);
    for (const auto [child, share] : motion.Space.At(point)) {
      Add(motion.Children[child], weight * share, speed, parameters, clips);
    }
    return;
  }

  const auto asked = [&](const Motion& child) {
    return child.Weight ? std::max(ValueOf(parameters, *child.Weight), 0.0f) : 0;
  };
  float total = 0;
  for (const Motion& child : motion.Children) total += asked(child);
  for (const Motion& child : motion.Children) {
    // Children without a weight of their own get what is left. Weights 0.2 and 0.3 stand as they
    // are and leave 0.5; weights 0.5 and 1 are scaled to 1/3 and 2/3, and the remainder of -0.5 is
    // dropped by the check in Add.
    const float share = child.Weight ? asked(child) / std::max(total, 1.0f) : 1 - total;
    Add(child, weight * share, speed, parameters, clips);
  }
}

void StateVisit::Advance(float delta_time) {
  PreviousTime_ = Time_;
  Time_ += static_cast<double>(delta_time) * State_->Info.Speed / Length_;
}

AnimatorStateInfo StateVisit::Info() const {
  AnimatorStateInfo info = State_->Info;
  info.NormalizedTime = static_cast<float>(Time_);
  // At state speed 2, a length of 3 s is reported as 1.5 s.
  info.Length = info.Speed > 0 ? Length_ / info.Speed : Length_;
  info.Loop = Loops_;
  return info;
}

bool StateVisit::HasReached(float exit_time) const {
  if (!Loops_ || exit_time > 1 || exit_time <= 0) return Time_ >= exit_time;
  // True once per pass. For exit time 0.75, a step from 1.7 to 1.8 takes the floor from 0 to 1.
  return std::floor(Time_ - exit_time) > std::floor(PreviousTime_ - exit_time);
}

RootStep StateVisit::Travel() const {
  RootStep travel;
  for (const WeightedClip& entry : Clips_) travel.Add(entry.Clip->Travel(PreviousTime_, Time_), entry.Weight);
  return travel;
}

void StateVisit::CollectEvents(std::vector<const AnimationEvent*>& events) const {
  const auto voice = [](const WeightedClip& entry) { return entry.Clip->HasEvents() ? entry.Weight : 0; };
  // One clip speaks for the whole blend, so similar clips do not send their events twice over.
  const auto heaviest = std::ranges::max_element(Clips_, {}, voice);
  if (heaviest == Clips_.end() || voice(*heaviest) < LightestHeard) return;
  heaviest->Clip->CollectEvents(PreviousTime_, Time_, events);
}

}  // namespace engine
