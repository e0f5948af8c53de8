/*
 * Mixes clips into channels, one for each animated property of an object, and writes the outcome
 * to the scene. A frame runs MixLayers, then AddOverlay as often as needed, then Write. Add
 * gathers weighted sums in the channels it touches, and CloseLayer blends their mean over the
 * value left by the layers below. Channels made in the constructor belong to the controller; later
 * ones exist for overlays and are written only in frames that use them.
 */
#include "engine/animation/pose/pose_mixer.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

// Climbs from the object to the root, so a name in the mask admits everything below that object as
// well. An empty mask admits all.
bool IsInMask(const Object& object, const Object& root, std::span<const std::string> mask) {
  if (mask.empty() || std::ranges::find(mask, object.Name()) != mask.end()) return true;
  return &object != &root && object.Parent() && IsInMask(*object.Parent(), root, mask);
}

bool IsTransform(TrackTarget target) {
  return target == TrackTarget::Position || target == TrackTarget::Rotation || target == TrackTarget::Scale;
}

}  // namespace

PoseMixer::PoseMixer(Object& root, const AnimatorController& controller)
    : Root_(root), Parameters_(controller.Graph().Parameters) {
  const ControllerGraph& graph = controller.Graph();
  for (size_t slot = 0; slot < graph.Slots.size(); ++slot) {
    Slots_.push_back(Bind(*controller.Clips()[slot], graph.Layers[graph.Slots[slot].Layer].Mask));
  }
  // Channels from this index on are keyed by overlays alone.
  ControlledCount_ = Channels_.size();
}

PoseMixer::BoundClip PoseMixer::Bind(const AnimationClip& clip, std::span<const std::string> mask) {
  BoundClip bound;
  for (const ClipTrack& track : clip.Tracks()) {
    Ref<Object>& object = Objects_[track.Path];
    // An empty reference is looked up again, so an object that was missing or has gone can be
    // found at a later bind.
    if (!object) object = FindAnimated(Root_, track.Path);
    // Parameter tracks ignore the mask, which concerns objects.
    if (!object || (track.Target != TrackTarget::Parameter && !IsInMask(*object, Root_, mask))) continue;
    if (const auto channel = ChannelFor(track, *object)) bound.push_back({&track.Keys, *channel});
  }
  // A channel is listed at most once per layer, so this is room enough for Add to run without
  // allocating.
  Touched_.reserve(Channels_.size());
  return bound;
}

std::optional<uint32_t> PoseMixer::ChannelFor(const ClipTrack& track, Object& object) {
  const std::tuple key(&object, track.Target, track.Name);
  const auto known = ChannelIndices_.find(key);
  // The key holds a bare address, which a new object could come to occupy. A channel whose owner
  // is gone is therefore replaced.
  if (known != ChannelIndices_.end() && Channels_[known->second].Owner) return known->second;

  Channel channel{.Target = track.Target, .Owner = object};
  if (track.Target == TrackTarget::Parameter) {
    const auto parameter = std::ranges::find(Parameters_, track.Name, &ParameterDefinition::Name);
    if (parameter == Parameters_.end() || parameter->Type != ParameterType::Float) return std::nullopt;
    channel.Index = static_cast<uint32_t>(parameter - Parameters_.begin());
  } else if (!IsTransform(track.Target)) {
    std::optional<PropertyAccess> property = FindProperty(object, track);
    if (!property) {
      Log::Warning("{0} has no \"{1}\" to animate", object.Path(), track.Name);
      return std::nullopt;
    }
    channel.Index = static_cast<uint32_t>(Properties_.size());
    Properties_.push_back(std::move(*property));
  }
  // Read needs Index, so this must follow the branches above.
  channel.Value = channel.Rest = Read(channel);
  Channels_.push_back(channel);
  return ChannelIndices_[key] = static_cast<uint32_t>(Channels_.size() - 1);
}

void PoseMixer::MixLayers(const ControllerPlayer& player) {
  ++Frame_;
  // Starting from rest keeps last frame's output from feeding into this one.
  for (Channel& channel : Channels_) channel.Value = channel.Rest;
  for (const LayerPlayer& layer : player.Layers()) {
    if (layer.Weight() <= 0) continue;
    for (size_t i = 0; i < layer.Visits().size(); ++i) {
      const StateVisit& visit = layer.Visits()[i];
      for (const StateVisit::WeightedClip& entry : visit.Clips()) {
        Add(Slots_[entry.Slot], entry.Clip->SecondsAt(visit.Time()), entry.Weight * layer.ShareOf(i));
      }
    }
    CloseLayer(layer.Weight());
  }
}

void PoseMixer::AddOverlay(const std::shared_ptr<const AnimationClip>& clip, float seconds, float weight) {
  auto bound = Overlays_.find(clip);
  if (bound == Overlays_.end()) {
    // A count of 1 means that the map alone still holds the clip. The held pointer also keeps
    // alive the keys that the bound tracks point to.
    std::erase_if(Overlays_, [](const auto& overlay) { return overlay.first.use_count() == 1; });
    bound = Overlays_.emplace(clip, Bind(*clip, {})).first;
  }
  for (const BoundTrack& track : bound->second) {
    Channel& channel = Channels_[track.Channel];
    // What the controller does not key blends in from wherever it has been left.
    if (track.Channel >= ControlledCount_ && channel.LastOverlaid + 1 < Frame_) {
      channel.Value = channel.Rest = Read(channel);
    }
    channel.LastOverlaid = Frame_;
  }
  Add(bound->second, seconds, weight);
}

void PoseMixer::Add(const BoundClip& clip, float seconds, float weight) {
  if (weight <= 0) return;
  for (const BoundTrack& track : clip) {
    Channel& channel = Channels_[track.Channel];
    const Vector4 value = track.Keys->Sample(seconds);
    if (channel.Weight == 0) {
      Touched_.push_back(track.Channel);
      channel.Sum = value * weight;
    } else {
      // A quaternion and its negative are the same rotation; without the flip, two such keys would
      // cancel out.
      const bool is_far_side = channel.Target == TrackTarget::Rotation && glm::dot(channel.Sum, value) < 0;
      channel.Sum += value * (is_far_side ? -weight : weight);
    }
    channel.Weight += weight;
  }
}

void PoseMixer::CloseLayer(float weight) {
  for (const uint32_t index : Touched_) {
    Channel& channel = Channels_[index];
    // Clips weighing 0.6 in a layer of weight 0.5 cover 0.3 of what lies below. Totals above 1
    // count as 1.
    const float cover = std::min(channel.Weight, 1.0f) * weight;
    // Resetting the weight makes the next Add start a new sum.
    const Vector4 mean = channel.Sum / std::exchange(channel.Weight, 0.0f);
    if (cover > 0.99999f) {
      channel.Value = mean;
    } else if (channel.Target == TrackTarget::Rotation) {
      channel.Value = ToKey(Lerp(ToRotation(channel.Value), ToRotation(mean), cover));
    } else {
      channel.Value = Lerp(channel.Value, mean, cover);
    }
  }
  Touched_.clear();
}

void PoseMixer::Write(ParameterValues& parameters) {
  // Whatever the overlays have gathered is closed as one last layer at full weight.
  CloseLayer(1);
  for (size_t i = 0; i < Channels_.size(); ++i) {
    const Channel& channel = Channels_[i];
    // Left alone, so that other code may move what no overlay keyed in this frame.
    if (i >= ControlledCount_ && channel.LastOverlaid != Frame_) continue;
    // Parameters are set here, as the channel's own Write passes over them.
    if (channel.Target == TrackTarget::Parameter) parameters[channel.Index] = channel.Value.x;
    Write(channel, channel.Value);
  }
}

void PoseMixer::WriteRestPose() {
  // Parameters keep their values, since Write does nothing for them.
  for (size_t i = 0; i < ControlledCount_; ++i) Write(Channels_[i], Channels_[i].Rest);
}

Vector4 PoseMixer::Read(const Channel& channel) const {
  if (!channel.Owner) return channel.Rest;
  switch (channel.Target) {
    case TrackTarget::Position: return {channel.Owner->LocalPosition(), 0};
    case TrackTarget::Rotation: return ToKey(channel.Owner->LocalRotation());
    case TrackTarget::Scale: return {channel.Owner->LocalScale(), 0};
    // The definition's default, not the animator's current value.
    case TrackTarget::Parameter: return Vector4(static_cast<float>(Parameters_[channel.Index].Value));
    default: return Properties_[channel.Index].Get();
  }
}

inline void PoseMixer::Write(const Channel& channel, Vector4 value) const {
  Object* const object = channel.Owner.Get();
  if (!object) return;
  switch (channel.Target) {
    case TrackTarget::Position: return object->SetLocalPosition(Vector3(value));
    case TrackTarget::Rotation: return object->SetLocalRotation(ToRotation(value));
    case TrackTarget::Scale: return object->SetLocalScale(Vector3(value));
    case TrackTarget::Parameter: return;
    default: return Properties_[channel.Index].Set(value);
  }
}

}  // namespace engine
