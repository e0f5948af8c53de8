#pragma once

#include "engine/fsm/fsm_action.h"

namespace game {

/// Has the partner say a line, now or after a delay. The state does not wait for it.
class PartnerPlayVoice : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<PartnerPlayVoice>& fields);

 private:
  void Act() override;

  engine::Sequence CoPlayLater();
  void Play() const;

  engine::FsmString ID_;  ///< A voice id or a group id.
  engine::FsmFloat Volume_;
  engine::FsmFloat DelayTime_;
};

/// Cuts the partner's line.
class PartnerStopVoice : public engine::InstantAction {
  void Act() override;
};

}  // namespace game
