/*
 * Answers a beam's hit by lighting the out-beam set for its colour at the hit point, then ends the
 * incoming beam there or traces it on behind the mirror. Reflection drives this: the base class
 * admits one beam at a time, SendOut aims and lights the out-beam, and the reflection type decides
 * what becomes of the incoming one. CurrentReflectionLight_ ties the hits to Release, which puts
 * that out-beam out once they stop.
 */
#include "game/stage/beams/light_reflector.h"

#include <algorithm>

#include "game/stage/beams/property_name.h"

namespace game {

void LightReflector::ReflectionInfo::Describe(engine::Fields<ReflectionInfo>& fields) {
  fields.Add("LightColor", &ReflectionInfo::LightColor);
  fields.Add("ReflectedLight", &ReflectionInfo::ReflectedLight);
}

void LightReflector::Describe(engine::Fields<LightReflector>& fields) {
  fields.Add("_ReflectorEffect", &LightReflector::ReflectorEffect_).Note("glows while it reflects");
  fields.Add("_IncidentLightVector", &LightReflector::IncidentLightVector_);
  fields.Add("_ReflectionInfoList", &LightReflector::ReflectionInfoList_);
  fields.Add("_ReflectionType", &LightReflector::ReflectionType_);
}

void LightReflector::OnCreate() {
  LightVectorPropId_ = IdOrWarn(IncidentLightVector_, *this,
                                "IncidentLightVectorの名前が設定されていません。LightReflector={0}");
}

void LightReflector::OnStart() {
  for (const ReflectionInfo& info : ReflectionInfoList_) {
    if (!info.ReflectedLight) Log::Warning("反射光が設定されていません。LightReflector={0}", Name());
  }
  ShowEffect(false);
}

void LightReflector::Release() {
  // Stays null until a hit has matched a colour; a beam of an unlisted colour lights nothing that
  // would have to be put out.
  if (!CurrentReflectionLight_) return;
  CurrentReflectionLight_->HiddenLight();
  ShowEffect(false);
}

void LightReflector::Reflection(ReflectedLight& in_light, const engine::RaycastHit& hit, Vector3 direction,
                                float from_start_position_distance) {
  if (!Accept(in_light)) return;
  if (const Ref<ReflectedLight> out_light = SelectLightByColor(in_light.LightColor())) {
    SendOut(*out_light, hit, direction);
  } else {
    Log::Warning("LightReflector={0}：照射された色の反射光が設定されていません。ReflectedLight={1}", Name(),
                 in_light.Name());
  }

  if (ReflectionType_ == Type::TotalReflection) {
    in_light.OnTotalReflectionHit(hit.Normal, from_start_position_distance);
  } else {
    // Twice the distance to the collider's centre is taken as the way through. A hit 0.5 from the
    // centre and 3 along the beam resumes 1 further on, with 4 as the length so far.
    const float passage = 2 * engine::Distance(hit.Collider->GetBounds().Center, hit.Point);
    in_light.CollisionRay(hit.Point + engine::Normalized(direction) * passage,
                          passage + from_start_position_distance);
  }
}

void LightReflector::SendOut(ReflectedLight& out_light, const engine::RaycastHit& hit, Vector3 direction) {
  out_light.Reflected(hit.Point, direction, hit.Normal);
  // Comes before the early return below, so that the effect follows a turning beam even while the
  // out-beam stays the same.
  UpdateEffectParameter(direction);
  // Release keeps CurrentReflectionLight_, so when the same out-beam is needed again, it is
  // PreviousReflected, false by then, that lets it be lit anew.
  if (CurrentReflectionLight_ != &out_light) {
    if (CurrentReflectionLight_) CurrentReflectionLight_->HiddenLight();
    CurrentReflectionLight_ = out_light;
  } else if (PreviousReflected()) {
    return;  // it is shown, and traces itself
  }
  out_light.CollisionRay(hit.Point, 0);
  out_light.ShowLight();
  ShowEffect(true);
}

Ref<ReflectedLight> LightReflector::SelectLightByColor(ReflectedLight::Color color) const {
  const auto found = std::ranges::find(ReflectionInfoList_, color, &ReflectionInfo::LightColor);
  return found == ReflectionInfoList_.end() ? nullptr : found->ReflectedLight;
}

void LightReflector::UpdateEffectParameter(Vector3 direction) {
  MaterialProperty_.SetVector(LightVectorPropId_, direction);
  if (ReflectorEffect_) ReflectorEffect_->SetPropertyBlock(MaterialProperty_);
}

void LightReflector::ShowEffect(bool is_shown) {
  if (ReflectorEffect_) ReflectorEffect_->SetEnabled(is_shown);
}

}  // namespace game
