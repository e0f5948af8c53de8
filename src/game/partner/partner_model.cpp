// What Partner does with the model that she wears.

#include <algorithm>

#include "engine/fsm/fsm_variables.h"
#include "game/body/feet/footstep.h"
#include "game/body/ik/ik_manager.h"
#include "game/body/locomotion/locomotion_simple_agent.h"
#include "game/body/springs/spring_manager.h"
#include "game/partner/commands/partner_ai.h"
#include "game/partner/gaze/partner_look_at_ai.h"
#include "game/partner/partner.h"
#include "game/partner/voice/vocalization_controller.h"

namespace game {

using ModelType = PartnerModelBinding::ModelType;

Ref<PartnerModelBinding> Partner::CurrentModelBinding() {
  // The flag goes up before SetModelBinding runs, because that method calls back here. The nested
  // call then returns CurrentModelBindingInternal_ as it stands; with the flag still down, the two
  // would call each other without end.
  if (!std::exchange(IsModelBindingInitialized_, true)) {
    DefaultModelBinding_ = FindModel(ModelType::Default);
    SetModelBinding(ModelType::Default);
    // Read after SetModelBinding, which has just put the default model's animator into Animator_.
    // OverrideAnimatorController goes back to this controller when it is given null.
    if (Animator_) DefaultAnimatorController_ = Animator_->Controller();
  }
  return CurrentModelBindingInternal_;
}

Ref<PartnerModelBinding> Partner::FindModel(ModelType type) const {
  const auto found = std::ranges::find_if(
      ModelBindings_, [type](const auto& model) { return model && model->Type() == type; });
  return found == ModelBindings_.end() ? nullptr : *found;
}

void Partner::SetModelBinding(ModelType type) {
  const Ref<PartnerModelBinding> worn = CurrentModelBinding();
  // Asking for the type that she already wears changes nothing, and does not even cause a Reset.
  if (worn && worn->Type() == type) return;
  Ref<PartnerModelBinding> model = FindModel(type);
  if (!model) return Log::Warning("{0} has no model of type {1}", Name(), type);

  // Fetched while Animator_ still belongs to the old model, so that a controller set through
  // OverrideAnimatorController outlives the change.
  auto controller = Animator_ ? Animator_->Controller() : nullptr;
  if (worn) TakeOff(*worn);
  // The default model is worn itself. Any other entry of ModelBindings_ serves as a pattern: she
  // wears a copy, which TakeOff can destroy while the entry stays ready for the next time.
  if (model != DefaultModelBinding_)
    model = model->Owner().Copy(&Owner()).GetComponent<PartnerModelBinding>();
  // Has to be set before ConnectModel and SetEyeJitterParams, since ShareLogger and
  // CurrentModelBinding both find the new model through this field.
  CurrentModelBindingInternal_ = model;
  model->Owner().SetActive(true);
  model->Initialize();

  Animator_ = model->GetAnimator();
  if (Animator_ && controller) Animator_->SetController(std::move(controller));
  ConnectModel(*model);
  SetEyeJitterParams(CurrentEyeJitterParams_);
  // State machines find the model through these globals, which would otherwise still refer to the
  // one just taken off.
  engine::GlobalFsmVariables().Set("PARTNER_ANIMATOR", Ref(model->Owner()));
  engine::GlobalFsmVariables().Set("PARTNER_EYEPOINTER_DETECTOR", model->EyePointerDetectorTransform());
  Reset();
}

void Partner::TakeOff(PartnerModelBinding& model) {
  // The default model comes back one day, and must not go on with the walk that it was taking.
  if (const auto agent = model.LocoAgent(); agent && agent->IsNavigating()) agent->StopNavigation(true);
  if (const auto agent = model.ShortLocoAgent()) agent->StopMove(true);
  model.Owner().SetActive(false);
  // Copies end here, while the default model is only inactive and can be worn again.
  if (DefaultModelBinding_ != &model) model.Owner().Destroy();
}

// Animator_ must be the new model's by now, as the lip sync and the footsteps receive it from
// here.
void Partner::ConnectModel(PartnerModelBinding& model) {
  ShareLogger();
  if (LookAtAI_) LookAtAI_->SetIK(model.IK());
  if (VocalizationController_) {
    VocalizationController_->SetSoundAgent(model.VoiceSoundAgent());
    VocalizationController_->SetPhonemeLipSync(model.GetPhonemeLipSync());
  }
  if (LipSync_) LipSync_->SetAnimator(Animator_);
  if (const auto rig = model.IK() ? model.IK()->RigIK() : nullptr; rig && Footstep_) {
    Footstep_->SetReferences(rig->References().LeftFoot(), rig->References().RightFoot(), Animator_);
  }
}

void Partner::ShareLogger() {
  const auto share = [this](const auto& part) {
    if (part) part->SetLogger(Logger_);
  };
  share(AI_);
  share(LookAtAI_);
  // Reads the field and not CurrentModelBinding(), so that handing out a logger does not itself
  // trigger the first choice of a model.
  if (const auto model = CurrentModelBindingInternal_) {
    share(model->LocoAgent());
    share(model->ShortLocoAgent());
    share(model->IK());
  }
}

void Partner::Reset() {
  if (const auto ik = IK()) ik->ResetAll();
  ResetDynamics();
}

// Drops the motion that springs and cloth have gathered, so that a sudden change of place or model
// does not fling them about.
void Partner::ResetDynamics() {
  if (const auto springs = GetSpringManager()) springs->Reset();
  for (const Ref<engine::Cloth>& cloth : Clothes()) {
    if (cloth) cloth->ClearTransformMotion();
  }
}

void Partner::OverrideAnimatorController(std::shared_ptr<engine::AnimatorController> anim_ctrl) {
  if (const auto ik = IK()) ik->ResetAll();
  if (Animator_) Animator_->SetController(anim_ctrl ? std::move(anim_ctrl) : DefaultAnimatorController_);
}

void Partner::SetEyeJitterParams(const EyeJitterController::JitterParameters& jitter_params) {
  // Kept as well as applied, because SetModelBinding hands the same values to the eyes of the next
  // model.
  CurrentEyeJitterParams_ = jitter_params;
  for (const Ref<EyeJitterController>& eyes : CurrentModelBinding()->EyeJitterControllers()) {
    if (eyes) eyes->SetJitterParam(jitter_params);
  }
}

void Partner::AddAnimEventListener(std::string_view event_name, AnimationEventListener::Callback callback) {
  if (const auto listener = AnimEventListener()) listener->AddListener(event_name, std::move(callback));
}

void Partner::RemoveAnimEventListener(std::string_view event_name) {
  if (const auto listener = AnimEventListener()) listener->RemoveListener(event_name);
}

}  // namespace game
