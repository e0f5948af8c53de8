#pragma once

#include <string>
#include <vector>

#include "game/flow/areas/game_progress_checker.h"
#include "game/frame/prelude.h"

namespace game {

/// Shows and hides objects by the progress of the save slot, when level logic says so.
class ObjectSwitcher : public engine::Component {
 public:
  struct SwitchObject {
    static void Describe(engine::Fields<SwitchObject>& fields);

    std::string Comment;
    GameProgressChecker Condition1;
    GameProgressChecker Condition2;
    bool IgnoreIfFalse = false;
    Ref<Object> Target;
  };

  static void Describe(engine::Fields<ObjectSwitcher>& fields);

  void Switch();

 private:
  std::vector<SwitchObject> SwitchObjects_;
};

}  // namespace game
