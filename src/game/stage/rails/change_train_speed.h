/*
 * Leads a train's speed in a straight line from its value at the start of the clip to Speed:
 * OnPlay stores the first, OnFrame blends by the clip's progress, and OnPause sets the target
 * exactly.
 */
#pragma once

#include "engine/timeline/timeline_track.h"
#include "game/stage/rails/train.h"

namespace game {

/// Brings a train evenly from its present speed to another.
struct ChangeTrainSpeed {
  static void Describe(engine::Fields<ChangeTrainSpeed>& fields) {
    fields.Add("_TargetTrain", &ChangeTrainSpeed::TargetTrain);
    fields.Add("_Speed", &ChangeTrainSpeed::Speed).Note("metres a second");
  }

  engine::Exposed<Train> TargetTrain;
  float Speed = 0;
};

class ChangeTrainSpeedBehaviour : public engine::Behaviour<ChangeTrainSpeed> {
  void OnPlay() override {
    if (!TargetTrain) return Log::Warning("ChangeTrainSpeed：対象の列車が存在しません");
    InitialSpeed_ = TargetTrain->Speed();
  }
  void OnFrame() override {
    // From 10 to 20, a quarter of the way through gives 12.5.
    if (TargetTrain) TargetTrain->SetSpeed(engine::Lerp(InitialSpeed_, Speed, ClipProgress()));
  }
  void OnPause() override {
    // The last frame may fall short of the end, so the target is set outright, but not if the clip
    // never started.
    if (TargetTrain && HasStarted()) TargetTrain->SetSpeed(Speed);
  }

  float InitialSpeed_ = 0;
};

namespace CommonTracks {
struct ChangeTrainSpeedTrack : engine::TrackOf<ChangeTrainSpeedBehaviour> {};
}  // namespace CommonTracks

}  // namespace game
