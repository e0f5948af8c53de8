#pragma once

#include "engine/fsm/fsm_action.h"
#include "game/frame/prelude.h"

namespace game {

/// Switches the head camera's vignette on, with these values, or off.
class EnableVignetteEffect : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<EnableVignetteEffect>& fields);

 private:
  void Act() override;

  engine::FsmBool EnableFlag_ = false;
  engine::FsmColor Color_;
  engine::FsmFloat Range_ = 0;
  engine::FsmFloat Power_ = 1;
};

/// On the console, waits for the main camera and switches its depth texture. Elsewhere it only finishes.
class EnableDepthTexture : public engine::FsmAction {
 public:
  static void Describe(engine::Fields<EnableDepthTexture>& fields);

 private:
  void OnEnter() override { OnUpdate(); }
  void OnUpdate() override;

  engine::FsmBool EnabledForPS4_ = false;
};

}  // namespace game
