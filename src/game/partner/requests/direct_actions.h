// The actions that take hold of the partner at once, whatever she has been asked to do.
#pragma once

#include "engine/fsm/fsm_action.h"
#include "game/partner/model/partner_model_binding.h"

namespace game {

/// Puts her on an object's position and rotation.
class WarpPartner : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<WarpPartner>& fields);

 private:
  void Act() override;

  engine::FsmObject WarpTarget_;
};

/// Stops her where she is. A walk that is stopped so has failed.
class PartnerForceIdle : public engine::InstantAction {
  void Act() override;
};

/// Changes her model.
class PartnerSetModelBinding : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<PartnerSetModelBinding>& fields);

 private:
  void Act() override;

  PartnerModelBinding::ModelType ModelType_ = PartnerModelBinding::ModelType::Default;
};

}  // namespace game
