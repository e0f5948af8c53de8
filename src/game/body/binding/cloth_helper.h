#pragma once

#include "engine/physics/cloth/cloth.h"
#include "game/frame/prelude.h"

namespace game {

/// Offers a cloth's solver frequency as a field that animations can key. It starts at the cloth's own.
class ClothHelper : public engine::Component {
 public:
  static void Describe(engine::Fields<ClothHelper>& fields) {
    fields.Add("_Cloth", &ClothHelper::Cloth_).Note("this object's if left out");
    fields.Add("ClothSolverFrequency", &ClothHelper::ClothSolverFrequency_);
  }

  void SetClothSolverFrequency(float frequency) { ClothSolverFrequency_ = frequency; }

 private:
  void OnCreate() override {
    if (!Cloth_) Cloth_ = Owner().GetComponent<engine::Cloth>();
    if (Cloth_) ClothSolverFrequency_ = CurrentClothSolverFrequency_ = Cloth_->SolverFrequency();
  }
  void OnUpdate() override {
    if (!Cloth_ || engine::Approximately(CurrentClothSolverFrequency_, ClothSolverFrequency_)) return;
    Cloth_->SetSolverFrequency(ClothSolverFrequency_);
    CurrentClothSolverFrequency_ = ClothSolverFrequency_;
  }

  Ref<engine::Cloth> Cloth_;
  float ClothSolverFrequency_ = 0;
  float CurrentClothSolverFrequency_ = 0;  // last written to the cloth
};

}  // namespace game
