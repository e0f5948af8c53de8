#pragma once

#include "engine/fsm/fsm_action.h"

namespace game {

/// Leaves the present scene. It is ignored until the change that brought the scene has ended.
class ChangeArea : public engine::InstantAction {
 public:
  enum class ChangeType {
    AreaExit,
    GameOver,
    SpecificScene,  ///< As a scene that is no area.
    SpecificArea,
    Restart,   ///< To the area that the game over, or the retry book, has named.
    Continue,  ///< To the current slot's saved position.
  };

  static void Describe(engine::Fields<ChangeArea>& fields);

 private:
  void Act() override;

  /// -1 when none is given.
  int32_t ChosenExit() const;

  ChangeType AreaChangeType_ = ChangeType::AreaExit;
  engine::FsmObject ExitInfoGO_;
  engine::FsmInt ExitNo_ = 0;
  engine::FsmString SceneOrAreaName_;
  engine::FsmColor FadeColor_;
};

}  // namespace game
