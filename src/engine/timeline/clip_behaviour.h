#pragma once

#include <string>

#include "engine/timeline/exposed.h"

namespace engine {

class PlayableDirector;
class TimelineTrack;
struct TimelineClip;

/// What one clip does in one play of its timeline. Derive from Behaviour<ClipAsset>.
class ClipBehaviour : public Entity {
 public:
  PlayableDirector& GetDirector() const { return *Director_; }
  /// The player's object.
  Object& Owner() const;
  const TimelineClip& GetClip() const { return *Clip_; }
  /// The name that content gave the clip, else its type's.
  const std::string& ClipName() const;
  /// What the track is bound to; none when that is no T.
  template <class T>
  HandleOf<T> Binding() const {
    return Binding_.As<T>();
  }

  /// Seconds since the clip's start: its duration once the end has been passed.
  double ClipTime() const { return Time_; }
  /// The clip's time before this frame's advance.
  double PreviousClipTime() const { return PreviousTime_; }
  double ClipDuration() const;
  /// 0..1; always 1 for a clip without duration.
  float ClipProgress() const { return Progress(Time_, ClipDuration()); }
  /// Whether any of the clip has been played. Most pause steps do their finish only then.
  bool HasStarted() const { return Time_ > 0; }
  /// In the pause step: true when the timeline was only paused, false when it stopped or the clip ended.
  bool IsClipPlaying() const { return IsPlaying_; }

 protected:
  /// The graph is being built. The asset's fields have been copied, and its references resolved.
  virtual void OnCreate() {}
  /// On entry, even when one frame jumps over the clip, and on every resume.
  virtual void OnPlay() {}
  /// In each frame that advances inside the clip: every clip's frame step, then every clip's process step.
  virtual void OnFrame() {}
  virtual void OnProcess() {}
  /// In each frame in which time stands inside the clip, because the timeline or the game is paused.
  virtual void OnHold() {}
  /// The end was passed, or the timeline was paused or stopped inside the clip.
  virtual void OnPause() {}
  /// Once for every clip, reached or not, when the timeline stops or is rebuilt.
  virtual void OnGraphStop() {}

 private:
  friend class TimelineGraph;

  enum class Stage { Ahead, Active, Suspended, Behind };

  bool IsEntered() const { return Stage_ == Stage::Active || Stage_ == Stage::Suspended; }

  PlayableDirector* Director_ = nullptr;
  const TimelineTrack* Track_ = nullptr;
  const TimelineClip* Clip_ = nullptr;
  ReferenceValue Binding_;
  double Time_ = 0;
  double PreviousTime_ = 0;
  Stage Stage_ = Stage::Ahead;
  bool IsPlaying_ = false;
};

/// The behaviour of the clip asset `T`, a plain record with a Describe. It has its own copy of the record's
/// fields.
template <class T>
class Behaviour : public ClipBehaviour, public T {
 public:
  using ClipAsset = T;
};

}  // namespace engine
