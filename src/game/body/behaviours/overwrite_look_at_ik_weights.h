#pragma once

#include <array>

#include "engine/animation/state_behaviour.h"
#include "game/body/look/advanced_look_at_ik.h"

namespace game {

/// Lowers the look solver's X and Y weights while its state plays, to keep the head still during a bow, say.
/// It blends in at the state's start and out at its end, or along the transition that cuts it short.
class OverwriteLookAtIKWeights : public engine::StateBehaviour {
 public:
  enum class OverwriteOperation { None, AlwaysZero, MotionCurve };
  enum class UseBlend { NotUse = -1, Undecided, Use };

  static void Describe(engine::Fields<OverwriteLookAtIKWeights>& fields);

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int32_t layer) override;
  void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                     int32_t layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int32_t layer) override;

 private:
  static constexpr size_t WeightCount = 6;
  /// Head, body, eyes; X before Y.
  template <class T>
  using PerWeight = std::array<T, WeightCount>;

  PerWeight<OverwriteOperation> Operations() const;
  PerWeight<float> ReadLocator() const;
  void DecideBlend(const engine::Animator& animator, const engine::AnimatorStateInfo& state, int32_t layer);
  /// `release` is 0 for the full override and 1 for `base` itself.
  void Write(const PerWeight<float>& base, float release) const;

  OverwriteOperation OperationHeadWeightX_{}, OperationHeadWeightY_{};
  OverwriteOperation OperationBodyWeightX_{}, OperationBodyWeightY_{};
  OverwriteOperation OperationEyesWeightX_{}, OperationEyesWeightY_{};
  float BlendStartTime_ = 0.5f, BlendEndTime_ = 0.5f;  ///< Seconds.
  bool UseCurrentWeightForBlendStart_ = false;
  bool DontRevertBlendOnInterrupt_ = false;

  Ref<AdvancedLookAtIK> LookAtIK_;
  Ref<Object> Locator_;
  bool IsBlendPaused_ = false;
  PerWeight<float> BlendStartValues_{}, BlendEndValues_{};
  float BlendStartNormalizeTime_ = 0, BlendEndNormalizeTime_ = 0, RevertBlendNormalizeTime_ = 0;
  UseBlend UseTransitBlending_ = UseBlend::Undecided;
};

}  // namespace game
