/*
 * Carries out timeline clips that switch fog and depth texture, brighten a lamp, or pick a
 * projector's picture. The switches and the picture act once, in OnPlay; only the lamp clip also
 * works on each frame and when it stops. Targets may be missing, so each behaviour tests its own
 * before use.
 */
#include "game/stage/effects/effect_clips.h"

#include "game/frame/view/depth_texture_controller.h"
#include "game/frame/vr/platform_utils.h"
#include "game/stage/effects/view_controllers.h"

namespace game {

void EnableSpotFogPlayable::Describe(engine::Fields<EnableSpotFogPlayable>& fields) {
  fields.Add("_TargetObject", &EnableSpotFogPlayable::TargetObject);
  fields.Add("_EnabledForQuest", &EnableSpotFogPlayable::EnabledForQuest);
}

void EnableSpotFogPlayableBehaviour::OnPlay() {
  auto* const fog = TargetObject ? TargetObject->GetComponent<SpotFogController>() : nullptr;
  if (fog) fog->SetEnabled(EnabledForQuest);
}

void EnableDepthTexturePlayable::Describe(engine::Fields<EnableDepthTexturePlayable>& fields) {
  fields.Add("_EnabledForPS4", &EnableDepthTexturePlayable::EnabledForPS4);
}

void EnableDepthTexturePlayableBehaviour::OnPlay() {
  if (!PlatformUtils::IsPS4()) return;
  // The camera is looked up once, when the clip begins. A missing camera is logged, but a camera
  // without the controller is passed over silently.
  const engine::Camera* const camera = engine::Camera::Main();
  if (!camera) {
    Log::Error("Camera.mainが存在しないため、DepthTextureの切り替えが出来ません");
  } else if (auto* const depth = camera->Owner().GetComponent<DepthTextureController>()) {
    depth->SetEnabled(EnabledForPS4);
  }
}

void ChangeDarkStandlightValues::Describe(engine::Fields<ChangeDarkStandlightValues>& fields) {
  fields.Add("_TargetDarkStandlight", &ChangeDarkStandlightValues::TargetDarkStandlight);
  fields.Add("_IntensityAnimationCurve", &ChangeDarkStandlightValues::IntensityAnimationCurve);
}

void ChangeDarkStandlightValuesBehaviour::OnPlay() {
  // The warning is given here so that it comes once per play; OnFrame skips a missing lamp without
  // a word.
  if (!TargetDarkStandlight) Log::Warning("ChangeDarkStandlightValues：対象の電灯が設定されていません");
}

void ChangeDarkStandlightValuesBehaviour::OnFrame() {
  // The curve's value is the share of the way from dimmed to full. With a dimmed intensity of 1.5
  // and a full one of 4, a curve value of 0.5 gives 2.75.
  if (TargetDarkStandlight)
    TargetDarkStandlight->LerpIntensity(IntensityAnimationCurve.Evaluate(ClipProgress()));
}

void ChangeDarkStandlightValuesBehaviour::OnPause() {
  // A pause that comes before the clip has started must not light the lamp, hence the HasStarted
  // test.
  if (TargetDarkStandlight && HasStarted()) TargetDarkStandlight->LerpIntensity(1);
}

void ChangeProjectorTexture::Describe(engine::Fields<ChangeProjectorTexture>& fields) {
  fields.Add("_Projector", &ChangeProjectorTexture::Projector);
  fields.Add("_FSM", &ChangeProjectorTexture::FSM);
  fields.Add("_VariableName", &ChangeProjectorTexture::VariableName);
}

void ChangeProjectorTextureBehaviour::OnPlay() {
  // The variable is read only when the clip begins, so a later change of its value does not change
  // the picture. A missing machine and a missing variable end in the same warning.
  const int32_t* const pattern = FSM ? FSM->Variables().Find<int32_t>(VariableName) : nullptr;
  if (!pattern) return Log::Warning("ChangeProjectorTexture : Int型変数 {0} が見つかりません", VariableName);
  if (!Projector) return Log::Warning("{0}: ChangeProjectorTexture has no projector", Owner().Name());
  Projector->Change(*pattern);
}

}  // namespace game
