// The actions that find objects by their names.
#pragma once

#include <vector>

#include "engine/fsm/fsm_action.h"
#include "game/frame/prelude.h"

namespace game {

/// From "Lamp_3" and a difference of 1, finds "Lamp_4" or "Lamp_04" at or below the source's parent.
class FindDifferentSuffixNumberObject : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<FindDifferentSuffixNumberObject>& fields);

 private:
  void Act() override;

  engine::FsmObject SourceObject_;
  engine::FsmInt SuffixNumberDifference_ = 0;
  engine::FsmObject Store_;
};

/// Fetches objects that another scene offers in its ObjectContainer. A miss leaves its variable as it is.
class FindObjectByNameInScene : public engine::InstantAction {
 public:
  struct ObjectNameOrder {
    static void Describe(engine::Fields<ObjectNameOrder>& fields);

    engine::FsmString ObjectName;
    engine::FsmObject StoreVariable;
  };

  static void Describe(engine::Fields<FindObjectByNameInScene>& fields);

 private:
  void Act() override;

  engine::FsmString SceneName_;
  std::vector<ObjectNameOrder> Orders_;
  engine::FsmBool IncludeInactive_ = false;
};

}  // namespace game
