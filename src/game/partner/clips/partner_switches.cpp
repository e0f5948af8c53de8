/*
 * Turns the partner's model, AIs, lip sync and footsteps on or off from timeline clips, and the
 * model from a state machine too. The model and footstep clips act in OnPlay alone, so their
 * effect outlasts them, while the AI and lip sync clips switch back on in OnPause. Where the
 * partner or the part is absent, nothing is switched.
 */
#include "game/partner/clips/partner_switches.h"

#include "game/body/feet/footstep.h"
#include "game/frame/characters/mesh_root.h"
#include "game/partner/commands/partner_ai.h"
#include "game/partner/gaze/partner_look_at_ai.h"
#include "game/partner/partner.h"
#include "game/partner/voice/lip_sync_helper.h"

namespace game {
namespace {

// Shared by the clip and the state machine action. It switches the object that owns the meshes,
// not the MeshRoot component.
void ShowModel(bool is_shown) {
  if (const Ref<MeshRoot> meshes = ReferenceResolver::GetMeshRoot(ReferenceResolver::Type::Partner))
    meshes->Owner().SetActive(is_shown);
}

void SetLipSyncActive(bool is_active) {
  if (Partner::IsExists() && Partner::Instance()->LipSync())
    Partner::Instance()->LipSync()->ChangeIsActive(is_active);
}

}  // namespace

void ActivatePartnerMeshRoot::Describe(engine::Fields<ActivatePartnerMeshRoot>& fields) {
  fields.Add("_ActiveFlag", &ActivatePartnerMeshRoot::ActiveFlag);
}

void ActivatePartnerMeshRootBehaviour::OnPlay() { ShowModel(ActiveFlag); }

void PartnerActivateMeshRoot::Describe(engine::Fields<PartnerActivateMeshRoot>& fields) {
  fields.Add("ActiveFlag", &PartnerActivateMeshRoot::ActiveFlag_);
}

void PartnerActivateMeshRoot::Act() { ShowModel(ActiveFlag_.Value()); }

void DeactivatePartnerAIPlayable::Describe(engine::Fields<DeactivatePartnerAIPlayable>& fields) {
  fields.Add("_DisableCommandAI", &DeactivatePartnerAIPlayable::DisableCommandAI);
  fields.Add("_ClearCommandAIQueue", &DeactivatePartnerAIPlayable::ClearCommandAIQueue);
  fields.Add("_DisableLookAtAI", &DeactivatePartnerAIPlayable::DisableLookAtAI);
  fields.Add("_ClearLookAtAIQueue", &DeactivatePartnerAIPlayable::ClearLookAtAIQueue);
}

void DeactivatePartnerAIBehaviour::OnPlay() {
  // A second OnPlay without a pause between them changes nothing, so the queues are not cleared
  // again.
  if (HasDisabled_ || !Partner::IsExists()) return;
  HasDisabled_ = true;
  const Ref<Partner> partner = Partner::Instance();
  if (DisableCommandAI) {
    partner->SetAIEnabled(false);
    // Clearing depends on disabling: with DisableCommandAI false, ClearCommandAIQueue has no
    // effect. The look-at pair works the same way.
    if (ClearCommandAIQueue && partner->AI()) partner->AI()->Reset();
  }
  if (DisableLookAtAI) {
    partner->SetLookAtAIEnabled(false);
    if (ClearLookAtAIQueue && partner->GetLookAtAI()) partner->GetLookAtAI()->Reset();
  }
}

void DeactivatePartnerAIBehaviour::OnPause() {
  // A pause without an effective OnPlay before it must not enable AIs that something else switched
  // off.
  if (!HasDisabled_ || !Partner::IsExists()) return;
  HasDisabled_ = false;
  if (DisableCommandAI) Partner::Instance()->SetAIEnabled(true);
  if (DisableLookAtAI) Partner::Instance()->SetLookAtAIEnabled(true);
}

void DeactivatePartnerLipSyncBehaviour::OnPlay() { SetLipSyncActive(false); }

void DeactivatePartnerLipSyncBehaviour::OnPause() {
  // Without this test, a pause before the first play would start the lip sync.
  if (HasStarted()) SetLipSyncActive(true);
}

void EnablePartnerFootstep::Describe(engine::Fields<EnablePartnerFootstep>& fields) {
  fields.Add("_EnableFlag", &EnablePartnerFootstep::EnableFlag);
}

void EnablePartnerFootstepBehaviour::OnPlay() {
  if (const Ref<Footstep> footstep = ReferenceResolver::GetFootstep(ReferenceResolver::Type::Partner))
    footstep->SetEnabled(EnableFlag);
}

}  // namespace game
