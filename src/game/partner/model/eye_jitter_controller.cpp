/*
 * Adds small random rotations to the eyes after the frame's animation, in bursts with rests
 * between them. Each late update counts the phase down, picks the next one when the time is up,
 * and turns the eyes only during a burst.
 */
#include "game/partner/model/eye_jitter_controller.h"

namespace game {

void EyeJitterController::JitterParameters::Describe(engine::Fields<JitterParameters>& fields) {
  fields.Add("JitterInterval", &JitterParameters::JitterInterval);
  fields.Add("RestInterval", &JitterParameters::RestInterval);
  fields.Add("JitterRotX", &JitterParameters::JitterRotX);
  fields.Add("JitterRotZ", &JitterParameters::JitterRotZ);
}

void EyeJitterController::Describe(engine::Fields<EyeJitterController>& fields) {
  fields.Add("_EyeTransforms", &EyeJitterController::EyeTransforms_);
}

void EyeJitterController::SetJitterParam(const JitterParameters& param) {
  Param_ = param;
  // With no time left and no burst running, the next late update begins a new phase at once, and
  // with a burst if bursts have any length.
  PhaseRemainTime_ = 0;
  IsJitterPhase_ = false;
  SetEnabled(param.JitterRotX > 0 || param.JitterRotZ > 0);
}

void EyeJitterController::OnLateUpdate() {
  PhaseRemainTime_ -= Time::Delta();
  if (PhaseRemainTime_ <= 0) StartNextPhase();
  if (!IsJitterPhase_) return;

  // One pair of angles serves all the eyes, so they tremble together.
  const float x = engine::Random::Range(-Param_.JitterRotX, Param_.JitterRotX);
  const float z = engine::Random::Range(-Param_.JitterRotZ, Param_.JitterRotZ);
  for (const Ref<Object>& eye : EyeTransforms_) {
    if (eye) eye->SetLocalEulerAngles(eye->LocalEulerAngles() + Vector3(x, 0, z));
  }
}

void EyeJitterController::StartNextPhase() {
  // Phases alternate unless the other kind has no length: with a longest rest of 0 one burst
  // follows another, and with a longest burst of 0 she only rests.
  IsJitterPhase_ = IsJitterPhase_ ? Param_.RestInterval.Max <= 0 : Param_.JitterInterval.Max > 0;
  const FloatMinMax& interval = IsJitterPhase_ ? Param_.JitterInterval : Param_.RestInterval;
  PhaseRemainTime_ = engine::Random::Range(interval.Min, interval.Max);
}

}  // namespace game
