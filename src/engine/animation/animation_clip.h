#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/clip/key_track.h"
#include "engine/animation/clip/root_motion.h"
#include "engine/scene/asset.h"

namespace engine {

enum class TrackTarget { Position, Rotation, Scale, Active, Morph, Material, Field, Parameter };

/// The keys of one property of one object.
struct ClipTrack {
  std::string Path;  ///< From the animator's object; empty for that object itself.
  TrackTarget Target = TrackTarget::Position;
  std::string Name;  ///< Of the morph target, material value, "Component.field" or parameter.
  KeyTrack Keys;
};

struct AnimationEvent {
  float Time = 0;  ///< Seconds.
  std::string Name;
};

/// Keys and events over a stretch of time; see docs/authoring/animation.md.
/// A normalised time counts passes: past 1 a looping clip starts over and any other holds its end.
class AnimationClip : public Asset {
 public:
  struct Contents {
    std::vector<ClipTrack> Tracks;
    std::vector<AnimationEvent> Events;  ///< In the order of their times.
    RootMotion Root;
    float Length = 0;
    bool Loops = false;
  };

  AnimationClip() = default;
  explicit AnimationClip(Contents contents) : Contents_(std::move(contents)) {}

  /// Seconds; 0 for a mere pose.
  float Length() const { return Contents_.Length; }
  bool Loops() const { return Contents_.Loops; }
  std::span<const ClipTrack> Tracks() const { return Contents_.Tracks; }
  bool HasEvents() const { return !Contents_.Events.empty(); }

  /// The time at which to sample the tracks.
  float SecondsAt(double normalized_time) const;
  RootStep Travel(double normalized_from, double normalized_to) const;
  /// Appends the events from one time up to, but not including, another. The end of a clip that does not
  /// loop counts as soon as it is reached.
  void CollectEvents(double normalized_from, double normalized_to,
                     std::vector<const AnimationEvent*>& events) const;

 protected:
  Contents Contents_;
};

}  // namespace engine
