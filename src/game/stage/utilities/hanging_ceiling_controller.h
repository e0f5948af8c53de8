/*
 * Holds the settings and the timer of a component that jolts a body; drawing the first interval in
 * OnStart makes the first jolt wait like the later ones.
 */
#pragma once

#include <string>

#include "engine/physics/rigidbody.h"
#include "game/frame/sound/play_se.h"

namespace game {

/// Jolts a hanging body at random intervals, with a sound.
class HangingCeilingController : public engine::Component {
 public:
  static void Describe(engine::Fields<HangingCeilingController>& fields);

 private:
  void OnStart() override { BeginInterval(); }
  void OnUpdate() override;

  void BeginInterval();

  Ref<engine::Rigidbody> TargetRigidbody_;
  float IntervalMin_ = 7;
  float IntervalMax_ = 8;
  float Force_ = 5;
  std::string SoundId_;
  float SoundVolume_ = 0.3f;

  // Seconds since the last BeginInterval, compared with IntervalTime_.
  float ElapsedTime_ = 0;
  float IntervalTime_ = 0;
  PlaySE PlaySE_;
};

}  // namespace game
