/*
 * Blends an IK effector of the partner from the weights a clip found towards 1, to reach a target,
 * or towards 0, to let it go. OnPlay must come first, since EffectorBlend::Begin fetches the IK
 * owner and records the weights that Apply starts from. Frames then apply the clip's progress, and
 * a pause may jump to the end.
 */
#include "game/partner/clips/effector_clips.h"

#include "game/partner/partner.h"

namespace game {
namespace {

/// For a pause step: whether the blend may jump to its end. A clip without duration is complete as it starts.
bool MayComplete(const engine::ClipBehaviour& clip, std::string_view clip_name) {
  // A pause at zero progress must not complete the blend, or a clip that has yet to run would snap
  // the hand to its goal.
  if (clip.ClipProgress() <= 0) return false;
  if (clip.Owner().IsActiveInHierarchy()) return true;
  Log::Error("{0}：Playable再生中のDirector非アクティブによるキャンセルは想定されていません Timeline={1}",
             clip_name, clip.Owner().Name());
  return false;
}

}  // namespace

void EffectorBlend::Begin(IKManager::EffectorType type, const Object& director_owner) {
  if (!Partner::IsExists()) {
    Log::Warning("パートナーが存在していません。：{0}", director_owner.Name());
    return;
  }
  IK_ = Partner::Instance()->IK();
  Type_ = type;
  // Recorded once, because Apply overwrites the effector's own weights: blending from those would
  // compound frame after frame.
  if (const engine::IKEffector* const effector = Effector()) {
    PositionWeight_ = effector->PositionWeight;
    RotationWeight_ = effector->RotationWeight;
  }
}

void EffectorBlend::Apply(float goal, float t, bool with_rotation) const {
  engine::IKEffector* const effector = Effector();
  if (!effector) return;
  // From 0.2 towards 1, a `t` of 0.5 gives 0.6; a `t` of 1 gives the goal exactly.
  effector->PositionWeight = std::lerp(PositionWeight_, goal, t);
  if (with_rotation) effector->RotationWeight = std::lerp(RotationWeight_, goal, t);
}

void ActivatePartnerEffector::Describe(engine::Fields<ActivatePartnerEffector>& fields) {
  fields.Add("_EffectorTarget", &ActivatePartnerEffector::EffectorTarget);
  fields.Add("_ActivateEffectorType", &ActivatePartnerEffector::ActivateEffectorType);
  fields.Add("_ApplyRotation", &ActivatePartnerEffector::ApplyRotation);
}

void ActivatePartnerEffectorBehaviour::OnPlay() {
  Blend_.Begin(ActivateEffectorType, Owner());
  if (EffectorTarget && Blend_.Effector()) Blend_.Effector()->Target = EffectorTarget;
}

void ActivatePartnerEffectorBehaviour::OnFrame() {
  if (EffectorTarget) Blend_.Apply(1, ClipProgress(), ApplyRotation);
}

void ActivatePartnerEffectorBehaviour::OnPause() {
  // The last frame may fall short, say at progress 0.97, so this brings the weight to the full 1.
  if (EffectorTarget && Blend_.Effector() && MayComplete(*this, "ActivatePartnerEffector"))
    Blend_.Apply(1, 1, ApplyRotation);
}

void DeactivatePartnerEffector::Describe(engine::Fields<DeactivatePartnerEffector>& fields) {
  fields.Add("_DeactivateEffectorType", &DeactivatePartnerEffector::DeactivateEffectorType);
}

void DeactivatePartnerEffectorBehaviour::OnPause() {
  if (Blend_.Effector() && MayComplete(*this, "DactivatePartnerEffector")) Release();
}

// A graph stop comes here without asking MayComplete, so stopping halfway also drops the target.
void DeactivatePartnerEffectorBehaviour::Release() const {
  Blend_.Apply(0, 1, true);
  if (Blend_.Effector()) Blend_.Effector()->Target = nullptr;
}

}  // namespace game
