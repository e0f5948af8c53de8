/*
 * Switches a cloth between two sets of coefficients: one that frees all vertices, and one that
 * holds those inside the window at distance 0. OnCreate saves the painted distances in
 * VertexRates_ before its first write to the cloth, and the window is later tested against those.
 * OnUpdate rebuilds the pinned set when the window fields differ from the window last applied, but
 * the set reaches the cloth only while the ribbon is constrained.
 */
#include "game/stage/props/ribbon_controller.h"

#include <limits>

namespace game {
namespace {

// The largest finite float, in effect no limit on how far a vertex may move.
constexpr float Free = std::numeric_limits<float>::max();

}  // namespace

void RibbonController::Describe(engine::Fields<RibbonController>& fields) {
  fields.Add("_Ribbon", &RibbonController::Ribbon_);
  fields.Add("_Renderer", &RibbonController::Renderer_);
  fields.Add("ConstraintRangeMin", &RibbonController::ConstraintRangeMin_);
  fields.Add("ConstraintRangeMax", &RibbonController::ConstraintRangeMax_);
  fields.Add("_UseCastShadowSwitch", &RibbonController::UseCastShadowSwitch_);
  fields.Add("CastShadowSwitch", &RibbonController::CastShadowSwitch_).Note("0 casts no shadow");
}

void RibbonController::OnCreate() {
  if (!Ribbon_) {
    Log::Warning("Ribbonフィールドは事前に設定することを推奨します");
    Ribbon_ = Owner().GetComponent<engine::Cloth>();
  }
  if (!Renderer_) {
    Log::Warning("Rendererフィールドは事前に設定することを推奨します");
    Renderer_ = Owner().GetComponent<engine::Renderer>();
  }
  if (!Ribbon_) return;

  for (const engine::ClothCoefficient& painted : Ribbon_->Coefficients()) {
    VertexRates_.push_back(painted.MaxDistance);
    MaxCoefficients_.push_back({Free, painted.CollisionSphereDistance});
  }
  // This gives the pinned set its size and its collision distances. ChangeConstraintRange writes
  // only MaxDistance and relies on both.
  MyCoefficients_ = MaxCoefficients_;
  Constraint();
}

void RibbonController::ChangeConstraintRange(float min, float max) {
  for (size_t i = 0; i < VertexRates_.size(); ++i) {
    // With a window from 0.4 to 0.6, a vertex painted 0.5 gets 0 and is pinned, while one painted
    // 0.7 gets Free.
    MyCoefficients_[i].MaxDistance = min <= VertexRates_[i] && VertexRates_[i] <= max ? 0 : Free;
  }
  CurrentConstraintRangeMin_ = min;
  CurrentConstraintRangeMax_ = max;
  if (IsConstraint_ && Ribbon_) Ribbon_->SetCoefficients(MyCoefficients_);
}

void RibbonController::Constraint() {
  // Set before the call, which hands the coefficients to the cloth only when this is true.
  IsConstraint_ = true;
  ChangeConstraintRange(ConstraintRangeMin_, ConstraintRangeMax_);
}

void RibbonController::Unconstraint() {
  if (Ribbon_) Ribbon_->SetCoefficients(MaxCoefficients_);
  IsConstraint_ = false;
}

void RibbonController::OnUpdate() {
  if (!engine::Approximately(ConstraintRangeMin_, CurrentConstraintRangeMin_) ||
      !engine::Approximately(ConstraintRangeMax_, CurrentConstraintRangeMax_)) {
    ChangeConstraintRange(ConstraintRangeMin_, ConstraintRangeMax_);
  }
  if (UseCastShadowSwitch_ && Renderer_) {
    Renderer_->SetShadowCasting(CastShadowSwitch_ != 0 ? engine::ShadowCasting::On
                                                       : engine::ShadowCasting::Off);
  }
}

}  // namespace game
