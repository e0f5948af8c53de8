/*
 * Drives the mouth by polling: Activate only sets a flag, and the update then fades the layer's
 * weight in or out and opens a random vowel whenever the last interval has run out. Each vowel is
 * a pulse whose progress runs from 0 to 1 and is written to the animator as half a sine wave. The
 * layer index is cached, so it has to be looked up again whenever the animator or its controller
 * changes.
 */
#include "game/partner/voice/lip_sync_helper.h"

#include <algorithm>

namespace game {
namespace {

constexpr engine::ParameterId MotionSetParameter = "Common_LipMotionSet";
/// In the order of LipType.
constexpr engine::ParameterId VowelParameters[] = {"Common_Lip_A", "Common_Lip_I", "Common_Lip_U",
                                                   "Common_Lip_E", "Common_Lip_O"};
/// A fade this near its goal has arrived.
constexpr float WeightTolerance = 0.0001f;

}  // namespace

void LipSyncHelper::Describe(engine::Fields<LipSyncHelper>& fields) {
  fields.Add("_Animator", &LipSyncHelper::Animator_);
  fields.Add("_LayerName", &LipSyncHelper::LayerName_);
  fields.Add("_LipCycleTime", &LipSyncHelper::LipCycleTime_);
  fields.Add("_IntervalTimeMin", &LipSyncHelper::IntervalTimeMin_);
  fields.Add("_IntervalTimeMax", &LipSyncHelper::IntervalTimeMax_);
  fields.Add("_LayerWeight", &LipSyncHelper::LayerWeight_);
  fields.Add("_LayerWeightSpeed", &LipSyncHelper::LayerWeightSpeed_);
}

void LipSyncHelper::Activate(bool flag, MotionSetType motion_set) {
  IsActive_ = flag;
  // Written only when switching on, so the mouth keeps its motion set while it fades out.
  if (flag && Animator_) Animator_->SetInteger(MotionSetParameter, static_cast<int32_t>(motion_set));
}

void LipSyncHelper::SetAnimator(Ref<engine::Animator> animator) {
  Animator_ = animator;
  // Looked up here at once, because the update does so only when the controller differs, and two
  // animators can share one controller.
  if (Animator_) FindLayer();
}

void LipSyncHelper::OnStart() {
  if (!Animator_) {
    Log::Warning("口パクに対応するAnimatorが無いため、口パク処理は無効です");
    return;
  }
  FindLayer();
  Animator_->SetLayerWeight(LayerIndex_, 0);
}

void LipSyncHelper::OnUpdate() {
  if (!Animator_) return;
  // Another controller may hold the layer at another index.
  if (Animator_->Controller() != PreviousRuntimeAnimatorController_) FindLayer();
  const float weight = Animator_->GetLayerWeight(LayerIndex_);
  if (IsActive_) {
    if (weight < LayerWeight_) FadeIn(weight);
    StartDuePulse();
  } else if (weight > 0) {
    FadeOut(weight);
  }
  // Runs when inactive too, so that vowels already open can close during the fade.
  AdvancePulses();
}

void LipSyncHelper::FindLayer() {
  PreviousRuntimeAnimatorController_ = Animator_->Controller();
  LayerIndex_ = Animator_->GetLayerIndex(LayerName_);
}

void LipSyncHelper::FadeIn(float weight) {
  // Covers a share of what remains: at speed 5 and 0.02 s a frame that is a tenth, so 0 goes to
  // 0.075 and then to 0.1425 on the way to 0.75. Such steps alone would only creep up on the goal,
  // hence the snap.
  weight = engine::Lerp(weight, LayerWeight_, LayerWeightSpeed_ * Time::Delta());
  Animator_->SetLayerWeight(LayerIndex_, weight > LayerWeight_ - WeightTolerance ? LayerWeight_ : weight);
}

void LipSyncHelper::FadeOut(float weight) {
  weight = engine::Lerp(weight, 0.0f, LayerWeightSpeed_ * Time::Delta());
  if (weight < WeightTolerance) {
    LipValues_.fill(1);
    // With no interval left to wait for, the next activation opens a vowel in its first update.
    IntervalTime_ = 0;
    weight = 0;
  }
  Animator_->SetLayerWeight(LayerIndex_, weight);
}

void LipSyncHelper::StartDuePulse() {
  ElapsedTime_ += Time::Delta();
  if (ElapsedTime_ < IntervalTime_) return;
  // Starting from the previous index makes the loop draw at least once and never repeat a vowel
  // twice running.
  int32_t index = PrevRandomIndex_;
  while (index == PrevRandomIndex_) index = engine::Random::Range(0, VowelCount);
  LipValues_.at(static_cast<size_t>(index)) = 0;
  ElapsedTime_ = 0;
  PrevRandomIndex_ = index;
  IntervalTime_ = engine::Random::Range(IntervalTimeMin_, IntervalTimeMax_);
}

void LipSyncHelper::AdvancePulses() {
  const float step = engine::Progress(Time::Delta(), LipCycleTime_);
  for (size_t i = 0; i < LipValues_.size(); ++i) {
    LipValues_[i] = std::min(LipValues_[i] + step, 1.0f);
    // Progress 0.5 gives a fully open vowel, 0 and 1 a closed one. The clamp removes a rounding
    // error below zero at the end.
    Animator_->SetFloat(VowelParameters[i], engine::Clamp01(std::sin(LipValues_[i] * engine::Pi)));
  }
}

}  // namespace game
