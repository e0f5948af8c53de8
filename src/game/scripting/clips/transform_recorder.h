// The set-up for recording an object's motion into an animation. The game only switches the recorder's flag.
#pragma once

#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/timeline/timeline_track.h"
#include "game/frame/prelude.h"

namespace game {

class TransformRecorder : public engine::Component {
 public:
  static void Describe(engine::Fields<TransformRecorder>& fields) {
    fields.Add("_IsRecording", &TransformRecorder::IsRecording_);
    fields.Add("_RecordClip", &TransformRecorder::RecordClip_);
    fields.Add("_TargetRootObject", &TransformRecorder::TargetRootObject_);
    fields.Add("_RecordRootObjectOnly", &TransformRecorder::RecordRootObjectOnly_);
    fields.Add("_RecordWorldCoord", &TransformRecorder::RecordWorldCoord_);
  }

  bool IsRecording() const { return IsRecording_; }
  // The flag keeps no count of its users. If two clips share a recorder, the first to end switches
  // it off for both.
  void StartRecording() { IsRecording_ = true; }
  void StopRecording() { IsRecording_ = false; }

 private:
  // Also a described field, so a recorder can be set up as recording from the start, with no clip
  // involved.
  bool IsRecording_ = false;
  std::shared_ptr<engine::AnimationClip> RecordClip_;
  Ref<Object> TargetRootObject_;
  bool RecordRootObjectOnly_ = false;
  bool RecordWorldCoord_ = false;
};

/// Keeps a recorder recording for the length of the clip.
struct PlayTransformRecorder {
  static void Describe(engine::Fields<PlayTransformRecorder>& fields) {
    fields.Add("_Recorder", &PlayTransformRecorder::Recorder);
  }

  engine::Exposed<TransformRecorder> Recorder;
};

// OnPlay switches the recorder on, and two ways lead to switching it off: the clip's pause and the
// stop of the whole graph.
class PlayTransformRecorderBehaviour : public engine::Behaviour<PlayTransformRecorder> {
  void OnPlay() override {
    if (!Recorder) return Log::Warning("PlayTransformRecorder：対象のRecorderが存在しません");
    Recorder->StartRecording();
  }
  void OnPause() override {
    // A pause can arrive before the clip has begun. Without this check it would switch off a
    // recording that something else had started.
    if (HasStarted()) OnGraphStop();
  }
  void OnGraphStop() override {
    // Running twice, on a pause and then on the graph's stop, does no harm, as it only sets the
    // flag to false again.
    if (Recorder) Recorder->StopRecording();
  }
};

/// Only carries a recording's set-up.
struct RecordTransform {
  static void Describe(engine::Fields<RecordTransform>& fields) {
    fields.Add("_RecordClip", &RecordTransform::RecordClip);
    fields.Add("_TargetRootObject", &RecordTransform::TargetRootObject);
  }

  std::shared_ptr<engine::AnimationClip> RecordClip;
  engine::Exposed<Object> TargetRootObject;
};

// Overrides nothing, so playing the clip has no effect of its own. It gives the track a behaviour
// type to name.
class RecordTransformBehaviour : public engine::Behaviour<RecordTransform> {};

namespace CommonTracks {
struct PlayTransformRecorderTrack : engine::TrackOf<PlayTransformRecorderBehaviour> {};
struct RecordTransformTrack : engine::TrackOf<RecordTransformBehaviour> {};
}  // namespace CommonTracks

}  // namespace game
