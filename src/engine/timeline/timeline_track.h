// All that a new kind of clip needs to include.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/timeline/clip_behaviour.h"

namespace engine {

/// A clip asset and its place on a track. Times are seconds.
struct TimelineClip {
  std::string Name;
  double Start = 0;
  double Duration = 0;
  const TypeInfo* AssetType = nullptr;
  std::shared_ptr<void> Asset;

  double End() const { return Start + Duration; }
  /// The asset, which all players of the timeline share; null when it is of another type.
  template <class T>
  T* As() const {
    return AssetType == &TypeOf<T>() ? static_cast<T*>(Asset.get()) : nullptr;
  }
};

/// A row of a timeline, with clips of one type. Declare one as `struct XTrack : TrackOf<XBehaviour> {}`.
class TimelineTrack : public Entity {
 public:
  static void Describe(Fields<TimelineTrack>& fields);

  const std::string& Name() const { return Name_; }
  /// Takes effect at the next graph build, for every player of the timeline.
  void SetMuted(bool muted) { IsMuted_ = muted; }
  bool IsMuted() const { return IsMuted_; }
  std::span<const TimelineClip> Clips() const { return Clips_; }
  const ExposedReference& DefaultBinding() const { return Binding_; }

  virtual const TypeInfo& ClipType() const = 0;
  /// Whether its binding is an animator that it poses.
  virtual bool HasAnimationOutput() const { return false; }

 protected:
  /// Fills a behaviour's copy of its asset in from the player's name table and defaults.
  static void Resolve(const TypeInfo& type, void* record, const PlayableDirector& director);

 private:
  friend class Timeline;
  friend class TimelineGraph;

  virtual std::unique_ptr<ClipBehaviour> CreatePlayable(const TimelineClip& clip,
                                                        const PlayableDirector& director) const = 0;
  /// How long a clip lasts when content does not say.
  virtual double NaturalDuration(const TimelineClip& /*clip*/) const { return 0; }
  /// Runs after the clips' steps in each evaluation, for what the track does between its clips too.
  virtual void Apply(const ReferenceValue& /*binding*/, double /*time*/, bool /*is_at_end*/) const {}

  void ReadClip(const Node& node, Reader& reader);

  std::string Name_;
  bool IsMuted_ = false;
  bool IsInMutedGroup_ = false;
  Exposed<Object> Binding_;
  std::vector<TimelineClip> Clips_;
};

/// The track that carries the clips which `ClipBehaviourType` plays. `T` may extend the behaviour's own
/// asset.
template <class ClipBehaviourType, class T = typename ClipBehaviourType::ClipAsset>
class TrackOf : public TimelineTrack {
 public:
  const TypeInfo& ClipType() const final { return TypeOf<T>(); }

 private:
  std::unique_ptr<ClipBehaviour> CreatePlayable(const TimelineClip& clip,
                                                const PlayableDirector& director) const final {
    using Copied = typename ClipBehaviourType::ClipAsset;
    auto behaviour = std::make_unique<ClipBehaviourType>();
    Copied& fields = *behaviour;
    fields = *clip.As<T>();
    Resolve(TypeOf<Copied>(), &fields, director);
    return behaviour;
  }
};

}  // namespace engine
