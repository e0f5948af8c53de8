/*
 * Gives meshes larger bounds for mirrors, and switches the mirror on the player's camera rig. The
 * bounds action finds its meshes by name under a character or one of the player's own mesh roots,
 * or else takes a renderer set directly. The size itself is held by a component on the mesh's
 * object, which is added when it is not there yet.
 */
#include "game/stage/mirrors/mirror_actions.h"

#include "game/frame/characters/mesh_root.h"
#include "game/player/player.h"
#include "game/stage/effects/ready_camera_rig.h"
#include "game/stage/mirrors/reset_mesh_bounds_for_mirror.h"

namespace game {

void ResetMeshBoundsForMirrorAction::Describe(engine::Fields<ResetMeshBoundsForMirrorAction>& fields) {
  fields.Add("ReferenceType", &ResetMeshBoundsForMirrorAction::ReferenceType_);
  fields.Add("ExtraReferenceType", &ResetMeshBoundsForMirrorAction::ExtraReferenceType_);
  fields.Add("TargetMeshNames", &ResetMeshBoundsForMirrorAction::TargetMeshNames_);
  fields.Add("TargetRenderer", &ResetMeshBoundsForMirrorAction::TargetRenderer_);
  fields.Add("BoundsSize", &ResetMeshBoundsForMirrorAction::BoundsSize_);
}

void ResetMeshBoundsForMirrorAction::Act() {
  // One reference type is enough to choose the search by name, and TargetRenderer is then ignored.
  // A name that is not found only warns, and the remaining names are still handled.
  if (ReferenceType_ != ReferenceResolver::Type::None || ExtraReferenceType_ != ReferenceMeshType::None) {
    for (const std::string& name : TargetMeshNames_) {
      if (const Ref<engine::Renderer> renderer = FindRenderer(name)) {
        Enlarge(*renderer);
      } else {
        Log::Warning(
            "ResetMeshBoundsForMirrorAction：MeshName={0}が見つかりませんでした。SceneObject={1}, State={2}",
            name, OwnerName(), StateName());
      }
    }
  } else if (TargetRenderer_) {
    Enlarge(*TargetRenderer_);
  } else {
    Log::Warning(
        "ResetMeshBoundsForMirrorAction：対象のメッシュが設定されていません。SceneObject={0}, State={1}",
        OwnerName(), StateName());
  }
}

Ref<engine::Renderer> ResetMeshBoundsForMirrorAction::FindRenderer(const std::string& name) const {
  // ReferenceType comes first: when both are set, the extra one is not consulted, even if the
  // character has no such mesh.
  if (ReferenceType_ != ReferenceResolver::Type::None) {
    const Ref<MeshRoot> meshes = ReferenceResolver::GetMeshRoot(ReferenceType_);
    return meshes ? meshes->FindSkinnedMeshRenderer(name) : nullptr;
  }
  if (!Player::IsExists()) return nullptr;
  // This point is reached only with an extra type set, and one other than PlayerSwitch means the
  // chair. These roots are searched for plain meshes, the characters' for skinned ones.
  const Ref<MeshRoot> meshes = ExtraReferenceType_ == ReferenceMeshType::PlayerSwitch
                                   ? Player::Instance()->SwitchMeshRoot()
                                   : Player::Instance()->ChairMeshRoot();
  return meshes ? meshes->FindMeshRenderer(name) : nullptr;
}

void ResetMeshBoundsForMirrorAction::Enlarge(engine::Renderer& renderer) const {
  // Reusing the component lets a repeated action change the size without piling up a second one.
  auto* const present = renderer.Owner().GetComponent<ResetMeshBoundsForMirror>();
  (present ? *present : renderer.Owner().AddComponent<ResetMeshBoundsForMirror>()).SetBoundsSize(BoundsSize_);
}

void EnableMirrorEffect::Describe(engine::Fields<EnableMirrorEffect>& fields) {
  fields.Add("EnableFlag", &EnableMirrorEffect::EnableFlag_);
  fields.Shorthand("EnableFlag");
}

void EnableMirrorEffect::Act() {
  // Until the rig is ready this does nothing and gives no warning.
  if (const Ref<CameraRig> rig = ReadyCameraRig()) rig->EnableMirror(EnableFlag_.Value());
}

}  // namespace game
