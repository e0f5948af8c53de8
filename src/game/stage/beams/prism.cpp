/*
 * Lights a set of exit beams while a beam hits the prism, and aims and dims each by how far it is
 * turned from upright. The first hit after a pause shows the exits, further hits only steer them,
 * and Release hides them all. HiddenLight_ outlives Release, so that the exit which pointed down
 * is not shown by the next first hit.
 */
#include "game/stage/beams/prism.h"

#include "game/frame/util/math_utils.h"
#include "game/stage/beams/property_name.h"

namespace game {
namespace {

// Needs an ExitLight, which the callers check. From here on the beam traces itself each frame.
void Show(const Prism::PrismLight& exit) {
  exit.ExitLight->CollisionRay(exit.ExitLight->Owner().Position(), 0);
  exit.ExitLight->ShowLight();
  if (exit.LightEffect) exit.LightEffect->SetEnabled(true);
}

void Hide(const Prism::PrismLight& exit) {
  if (exit.ExitLight) exit.ExitLight->HiddenLight();
  if (exit.LightEffect) exit.LightEffect->SetEnabled(false);
}

/// Degrees from the nearest quarter turn: from -45 up to 45.
float Fold(float angle) {
  // Rounding down, not towards zero, keeps negative angles right: 80 gives -10, 100 gives 10, and
  // -10 becomes 80 and then -10 again.
  const float past = angle - 90 * std::floor(angle / 90);
  return past >= 45 ? past - 90 : past;
}

}  // namespace

void Prism::PrismLight::Describe(engine::Fields<PrismLight>& fields) {
  fields.Add("ExitLight", &PrismLight::ExitLight);
  fields.Add("LightEffect", &PrismLight::LightEffect);
}

void Prism::Describe(engine::Fields<Prism>& fields) {
  fields.Add("_PrismLightList", &Prism::PrismLightList_);
  fields.Add("_Alpha", &Prism::Alpha_);
}

void Prism::OnCreate() {
  AlphaPropId_ = IdOrWarn(Alpha_, *this, "Alphaの名前が設定されていません。Prism={0}");
}

void Prism::OnStart() {
  for (const PrismLight& exit : PrismLightList_) {
    if (!exit.ExitLight) {
      Log::Warning("反射光が設定されていません。Prism={0}", Name());
    } else if (!exit.LightEffect) {
      Log::Warning("光線エフェクトが設定されていません。Prism={0}", Name());
    } else {
      exit.LightEffect->SetEnabled(false);
    }
  }
  // Taken once, as the fixed point from which the exits' directions are measured: the prism may
  // turn, but must not be moved afterwards.
  RootPosition_ = Owner().Position();
}

void Prism::Release() {
  for (const PrismLight& exit : PrismLightList_) Hide(exit);
}

void Prism::Reflection(ReflectedLight& in_light, const engine::RaycastHit& hit, Vector3 /*direction*/,
                       float from_start_position_distance) {
  if (!Accept(in_light)) return;
  if (!PreviousReflected()) {
    for (const PrismLight& exit : PrismLightList_) {
      if (exit.ExitLight && exit.ExitLight != HiddenLight_) Show(exit);
    }
  }
  for (const PrismLight& exit : PrismLightList_) {
    if (exit.ExitLight) Steer(exit);
  }
  in_light.OnTotalReflectionHit(hit.Normal, from_start_position_distance);
}

void Prism::Steer(const PrismLight& exit) {
  const Vector3 outwards = engine::Normalized(exit.ExitLight->Owner().Position() - RootPosition_);
  const float angle = MathUtils::AngleAroundAxis(Axis::Up, outwards, Axis::Forward);
  const bool points_down = std::abs(angle) >= HiddenAngle;
  // At 135 degrees the fold is -45 and alpha 0, so an exit goes and comes back while it is dark.
  // As long as one exit holds the mark, a second that points down stays shown.
  if (points_down && !HiddenLight_) {
    Hide(exit);
    HiddenLight_ = exit.ExitLight;
  } else if (!points_down && exit.ExitLight == HiddenLight_) {
    Show(exit);
    HiddenLight_ = nullptr;
  }

  const float fold = Fold(angle);
  // An exit 30 degrees from upright gets alpha 1 - 900 / 2025, about 0.56, and shines at 60.
  // Approaching 45 it nears 90, and at 45 the fold flips to -45 and the beam jumps to 0; alpha is
  // 0 there, which hides the jump.
  const float alpha = 1 - fold * fold / (45 * 45);
  const Vector3 light_direction = engine::AngleAxis(fold, Axis::Forward) * outwards;
  exit.ExitLight->OnExitPrism(light_direction, outwards, alpha);
  LightEffectProperty_.SetFloat(AlphaPropId_, alpha);
  if (exit.LightEffect) exit.LightEffect->SetPropertyBlock(LightEffectProperty_);
}

}  // namespace game
