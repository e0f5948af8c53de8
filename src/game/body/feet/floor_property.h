#pragma once

#include "game/frame/const.h"
#include "game/frame/prelude.h"

namespace game {

/// Says what the floor collider beside it is made of, for the sound of footsteps.
class FloorProperty : public engine::Component {
 public:
  static void Describe(engine::Fields<FloorProperty>& fields) {
    fields.Add("_FloorMaterial", &FloorProperty::FloorMaterial_);
  }

  GameConst::FloorMaterial GetFloorMaterial() const { return FloorMaterial_; }

 private:
  GameConst::FloorMaterial FloorMaterial_ = GameConst::DefaultFloorMaterial;
};

}  // namespace game
