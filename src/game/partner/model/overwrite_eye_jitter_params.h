/*
 * Hands its own tremble parameters to the partner when the animator enters the state, and has her
 * defaults restored when it leaves. The values in force before the entry are not remembered, so
 * overrides do not nest. Without a partner both do nothing.
 */
#pragma once

#include "engine/animation/state_behaviour.h"
#include "game/partner/partner.h"

namespace game {

/// Gives the partner's eyes another tremble while its state plays.
class OverwriteEyeJitterParams : public engine::StateBehaviour {
 public:
  static void Describe(engine::Fields<OverwriteEyeJitterParams>& fields) {
    fields.Add("_JitterParams", &OverwriteEyeJitterParams::JitterParams_);
  }

  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int32_t) override {
    if (Partner::IsExists()) Partner::Instance()->SetEyeJitterParams(JitterParams_);
  }
  void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int32_t) override {
    if (Partner::IsExists()) Partner::Instance()->RestoreEyeJitterParams();
  }

 private:
  EyeJitterController::JitterParameters JitterParams_;
};

}  // namespace game
