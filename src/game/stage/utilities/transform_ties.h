// The components that tie one object's transform to another's.
#pragma once

#include <string>

#include "game/frame/characters/reference_resolver.h"

namespace game {

/// Acts, while it has a target, in every physics step or else in every frame after animation.
class TransformTie : public engine::Component {
 public:
  enum class Timing { Fixed, Late };

 protected:
  Timing Timing_ = Timing::Fixed;
  Ref<Object> TargetTransform_;

 private:
  void OnPhysicsStep() final {
    if (Timing_ == Timing::Fixed && TargetTransform_) Tie(*TargetTransform_);
  }
  void OnLateUpdate() final {
    if (Timing_ == Timing::Late && TargetTransform_) Tie(*TargetTransform_);
  }

  virtual void Tie(Object& target) = 0;
};

/// Gives its object the target's world pose and local scale.
class CopyTransform : public TransformTie {
 public:
  using CopyTiming = Timing;
  enum class CopyFrom { Transform, SpecificPartnerBone, MainCamera };

  static void Describe(engine::Fields<CopyTransform>& fields);

  /// None changes nothing.
  void SetTarget(Ref<Object> target);

 private:
  void OnStart() override;
  void Tie(Object& target) override;

  CopyFrom CopyFrom_ = CopyFrom::Transform;
  std::string BoneName_;
};

/// Pulls the target onto its own object.
class LockToTransform : public TransformTie {
 public:
  using MoveTiming = Timing;

  static void Describe(engine::Fields<LockToTransform>& fields);

  /// `target` counts only with the type None.
  void SetTarget(ReferenceResolver::Type type, Ref<Object> target);

 private:
  void OnEnable() override { SetTarget(TargetType_, TargetTransform_); }
  void OnStart() override { OnEnable(); }
  void Tie(Object& target) override;

  ReferenceResolver::Type TargetType_ = ReferenceResolver::Type::None;
  float SqrMinimumDistance_ = 1e-10f;
  bool LockWithRotation_ = false;
};

/// Each time it is enabled, flies its object to a character's bone and then keeps it there. It never turns
/// it.
class FitTransform : public TransformTie {
 public:
  using UpdateTiming = Timing;

  static void Describe(engine::Fields<FitTransform>& fields);

 private:
  void OnEnable() override;
  void OnStart() override { OnEnable(); }
  void Tie(Object& target) override;

  void FindBone();

  ReferenceResolver::Type ReferenceType_ = ReferenceResolver::Type::None;
  std::string FitBoneName_;
  float FitRadius_ = 0.001f;
  float FitTime_ = 0.5f;

  Vector3 StartPosition_;
  float ElapsedTime_ = 0;
  bool IsFit_ = false;
};

}  // namespace game
