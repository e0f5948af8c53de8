#pragma once

#include <vector>

#include "engine/physics/cloth/cloth.h"
#include "engine/render/renderer.h"
#include "game/frame/prelude.h"

namespace game {

/// Pins the band of a cloth whose painted values lie in a window, and frees all the rest. Animating the
/// window slides the band along the cloth.
class RibbonController : public engine::Component {
 public:
  static void Describe(engine::Fields<RibbonController>& fields);

  /// Both ends belong to the window. It holds until the next update, which follows the fields again.
  void ChangeConstraintRange(float min, float max);
  /// Pins the window that the fields give.
  void Constraint();
  /// Lets the whole ribbon go.
  void Unconstraint();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Ref<engine::Cloth> Ribbon_;
  Ref<engine::Renderer> Renderer_;
  float ConstraintRangeMin_ = 0.4f;
  float ConstraintRangeMax_ = 0.6f;
  bool UseCastShadowSwitch_ = false;
  int32_t CastShadowSwitch_ = 1;

  std::vector<float> VertexRates_;  // the maximum distances as they were painted
  std::vector<engine::ClothCoefficient> MyCoefficients_;
  std::vector<engine::ClothCoefficient> MaxCoefficients_;
  bool IsConstraint_ = false;
  float CurrentConstraintRangeMin_ = -1;
  float CurrentConstraintRangeMax_ = -1;
};

}  // namespace game
