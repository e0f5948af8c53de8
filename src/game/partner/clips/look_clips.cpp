/*
 * Steers where characters look while a clip plays, by two routes. One clip builds a request in
 * OnCreate, hands it to the partner's look-at AI in OnPlay and expires it in OnPause; the others
 * write straight to an IK owner and undo that in OnPause. Targets are looked up in OnCreate, so a
 * later change of the source is not picked up by the clip.
 */
#include "game/partner/clips/look_clips.h"

#include "engine/timeline/playable_director.h"
#include "game/partner/gaze/partner_look_at_ai.h"
#include "game/partner/partner.h"
#include "game/scripting/bridge/fsm_to_timeline_variables.h"
#include "game/scripting/timelines/timeline_utils.h"

namespace game {

void PartnerLookAtRequestPlayable::Describe(engine::Fields<PartnerLookAtRequestPlayable>& fields) {
  fields.Add("LookType", &PartnerLookAtRequestPlayable::LookType);
  fields.Add("Target", &PartnerLookAtRequestPlayable::Target);
  fields.Add("ExtraTarget", &PartnerLookAtRequestPlayable::ExtraTarget).Note("wins over the other targets");
  fields.Add("_TargetVariableName", &PartnerLookAtRequestPlayable::TargetVariableName);
  fields.Add("Offset", &PartnerLookAtRequestPlayable::Offset);
  fields.Add("ContinueTime", &PartnerLookAtRequestPlayable::ContinueTime);
  fields.Add("InterestLevel", &PartnerLookAtRequestPlayable::InterestLevel);
}

// Makes the one request that all plays of this clip share. It exists even without a partner, so
// OnPause can mark it unconditionally.
void PartnerLookAtRequestBehaviour::OnCreate() {
  Request_ =
      PartnerLookAtRequest::CreateLookOnly(LookAtRequestType::Command, FindTarget(), Offset, InterestLevel);
  Request_->ContinueTime = ContinueTime;
}

void PartnerLookAtRequestBehaviour::OnPlay() {
  if (!Partner::IsExists() || !Partner::Instance()->GetLookAtAI()) return;
  // The pause that ended an earlier play left this true; it is cleared before the request is
  // handed in again.
  Request_->IsExpired = false;
  Partner::Instance()->GetLookAtAI()->RequestLookAt(Request_);
}

// The first match wins: with both ExtraTarget and TargetVariableName set, the variable is never
// read. A look type other than Object ignores all three sources and gives null.
Ref<Object> PartnerLookAtRequestBehaviour::FindTarget() const {
  if (LookType != PartnerCommandGeneric::ActionLookType::Object) return nullptr;
  if (ExtraTarget != ReferenceResolver::Type::None) return ReferenceResolver::GetLookTransform(ExtraTarget);
  return TargetVariableName.empty() ? Ref<Object>(Target) : FindVariableTarget();
}

// Each failure warns and gives null, and the request is then still made, without a target. A
// variable of the right type that holds null is passed on without a warning.
Ref<Object> PartnerLookAtRequestBehaviour::FindVariableTarget() const {
  const auto variables = FsmToTimelineVariables::For(Owner(), TargetVariableName);
  if (!variables) {
    Log::Warning("Timeline [{0}] に FsmToTimelineVariables が見つかりません。", Owner().Name());
    return nullptr;
  }
  const engine::FsmVariable* const variable = variables->GetVariable(TargetVariableName);
  if (!variable) {
    Log::Warning("FSM変数から{0}が見つかりません", TargetVariableName);
    return nullptr;
  }
  if (const Ref<Object>* const object = variable->As<Ref<Object>>()) return *object;
  Log::Warning("FSM変数{0}の型がSceneObjectではありません", TargetVariableName);
  return nullptr;
}

void LookAtTargetPlayable::Describe(engine::Fields<LookAtTargetPlayable>& fields) {
  fields.Add("_IKResolverName", &LookAtTargetPlayable::IKResolverName).Note("wins over _IKManager");
  fields.Add("_IKManager", &LookAtTargetPlayable::IK);
  fields.Add("_LookAtTargetType", &LookAtTargetPlayable::LookAtTargetType).Note("wins over the object");
  fields.Add("_LookAtTargetObject", &LookAtTargetPlayable::LookAtTargetObject);
  fields.Add("_Offset", &LookAtTargetPlayable::Offset);
}

// Both lookups overwrite the clip's own fields, so OnPlay needs no knowledge of where the values
// came from.
void LookAtTargetPlayableBehaviour::OnCreate() {
  if (!IKResolverName.empty()) IK = GetDirector().GetReferenceValue<IKManager>(IKResolverName);
  if (LookAtTargetType != ReferenceResolver::Type::None)
    LookAtTargetObject = ReferenceResolver::GetLookTransform(LookAtTargetType);
}

void LookAtTargetPlayableBehaviour::OnPlay() {
  if (IK) IK->SetLookAtTarget(LookAtTargetObject, Offset, -1);
}

void LookAtTargetPlayableBehaviour::OnPause() {
  // HasStarted keeps a clip that has not played from clearing a target set by something else. A
  // mere pause of the timeline keeps the look.
  if (IK && HasStarted() && !TimelineUtils::IsOnlyPaused(*this)) IK->SetLookAtTarget(nullptr, -1);
}

void SetLookAtSpeedScale::Describe(engine::Fields<SetLookAtSpeedScale>& fields) {
  fields.Add("_IK", &SetLookAtSpeedScale::IK);
  fields.Add("_LookAtSpeedScale", &SetLookAtSpeedScale::LookAtSpeedScale);
}

void SetLookAtSpeedScaleBehaviour::OnPlay() {
  if (IK) IK->GetSmoothLookAt().LookAtSpeedScale = LookAtSpeedScale;
}

void SetLookAtSpeedScaleBehaviour::OnPause() {
  // Goes back to 1, not to the scale found at the start. Unlike the look target, it is also reset
  // by a mere pause of the timeline.
  if (IK && HasStarted()) IK->GetSmoothLookAt().LookAtSpeedScale = 1;
}

}  // namespace game
