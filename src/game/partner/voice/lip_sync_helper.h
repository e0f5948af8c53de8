#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "game/frame/prelude.h"

namespace game {

/// Moves a mouth through random vowels, on an animator layer of its own.
class LipSyncHelper : public engine::Component {
 public:
  enum class LipType : int32_t { A, I, U, E, O };
  enum class MotionSetType : int32_t { Default, Small };

  static void Describe(engine::Fields<LipSyncHelper>& fields);

  bool IsActive() const { return IsActive_; }
  void Activate(bool flag, MotionSetType motion_set);
  /// Keeps the motion set.
  void ChangeIsActive(bool active) { IsActive_ = active; }
  void SetAnimator(Ref<engine::Animator> animator);

 private:
  static constexpr int32_t VowelCount = static_cast<int32_t>(LipType::O) + 1;

  void OnStart() override;
  void OnUpdate() override;

  void FindLayer();
  void FadeIn(float weight);
  void FadeOut(float weight);
  void StartDuePulse();
  void AdvancePulses();

  Ref<engine::Animator> Animator_;
  std::string LayerName_ = "Lip Layer";
  float LipCycleTime_ = 0.4f;  // seconds for one vowel to open and close
  float IntervalTimeMin_ = 0.23f, IntervalTimeMax_ = 0.46f;
  float LayerWeight_ = 0.75f;
  float LayerWeightSpeed_ = 5;  // the share of the remaining way a second

  float ElapsedTime_ = 0;
  float IntervalTime_ = 0;
  int32_t PrevRandomIndex_ = 0;
  std::array<float, VowelCount> LipValues_{1, 1, 1, 1, 1};  // each pulse's progress; 1 is at rest
  int32_t LayerIndex_ = -1;
  std::shared_ptr<engine::AnimatorController> PreviousRuntimeAnimatorController_;
  bool IsActive_ = false;
};

}  // namespace game
