#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/animation/playback/controller_player.h"
#include "engine/animation/pose/property_access.h"

namespace engine {

/// Blends the clips that an animator plays, layer over layer, and writes the result to the scene.
class PoseMixer {
 public:
  /// Finds what the controller's clips key. Its present values are the rest pose.
  PoseMixer(Object& root, const AnimatorController& controller);

  /// Starts a frame from the rest pose and lays the controller's layers over it.
  void MixLayers(const ControllerPlayer& player);
  /// Adds a clip from outside the controller to one more layer, which `Write` lays on top.
  void AddOverlay(const std::shared_ptr<const AnimationClip>& clip, float seconds, float weight);
  void Write(ParameterValues& parameters);

  /// Puts everything that the controller keys back to rest.
  void WriteRestPose();

 private:
  /// One property of one object, and its value while a frame is being mixed.
  struct Channel {
    Vector4 Value;
    Vector4 Sum;       ///< Of the present layer's clips, each times its weight.
    float Weight = 0;  ///< Of those clips together.
    TrackTarget Target = TrackTarget::Position;
    Ref<Object> Owner;
    Vector4 Rest;
    uint32_t Index = 0;  ///< Of its parameter, or into `Properties_`.
    uint32_t LastOverlaid = 0;
  };
  struct BoundTrack {
    const KeyTrack* Keys;
    uint32_t Channel;
  };
  using BoundClip = std::vector<BoundTrack>;

  BoundClip Bind(const AnimationClip& clip, std::span<const std::string> mask);
  std::optional<uint32_t> ChannelFor(const ClipTrack& track, Object& object);
  void Add(const BoundClip& clip, float seconds, float weight);
  void CloseLayer(float weight);
  Vector4 Read(const Channel& channel) const;
  void Write(const Channel& channel, Vector4 value) const;

  Object& Root_;
  std::vector<ParameterDefinition> Parameters_;
  /// The controller's channels, which are written in every frame; then those that only overlays key.
  std::vector<Channel> Channels_;
  size_t ControlledCount_ = 0;
  std::map<std::tuple<const Object*, TrackTarget, std::string>, uint32_t> ChannelIndices_;
  std::unordered_map<std::string, Ref<Object>> Objects_;  ///< By path: most clips key the same bones.
  std::vector<PropertyAccess> Properties_;
  std::vector<BoundClip> Slots_;
  std::map<std::shared_ptr<const AnimationClip>, BoundClip> Overlays_;
  std::vector<uint32_t> Touched_;  ///< The channels of the present layer.
  uint32_t Frame_ = 1;
};

}  // namespace engine
