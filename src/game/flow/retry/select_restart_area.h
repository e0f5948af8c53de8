#pragma once

#include "engine/fsm/fsm_action.h"
#include "game/flow/retry/area_selector.h"

namespace game {

/// Shows the retry book with the slot's saved positions, and waits for the player's choice. Play time stands
/// meanwhile.
class SelectRestartArea : public engine::FsmAction {
 public:
  static void Describe(engine::Fields<SelectRestartArea>& fields);

 private:
  void OnEnter() override;
  void OnUpdate() override;

  void RestartIn(std::string area_name);

  engine::FsmObject AreaSelectorGO_;
  engine::FsmEvent SelectAreaEvent_;
  engine::FsmEvent BackToTitleEvent_;
  bool IsDebug_ = false;
  Ref<AreaSelector> AreaSelector_;
};

}  // namespace game
