/*
 * Binds a skinned mesh to a character by copying bones, root bone and cloth colliders from the
 * renderer under the character's mesh root that shares this object's name. FillFromOwner completes
 * the references when the data is read, and OnStart relies on them for the copying.
 */
#include "game/body/binding/skinned_mesh_binder.h"

#include "engine/physics/cloth/cloth.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/frame/characters/mesh_root.h"

namespace game {

void SkinnedMeshBinder::Describe(engine::Fields<SkinnedMeshBinder>& fields) {
  fields.Add("_ReferenceType", &SkinnedMeshBinder::ReferenceType_);
  fields.Add("_SkinnedMeshRenderer", &SkinnedMeshBinder::SkinnedMeshRenderer_)
      .Note("if left out, it and _Cloth are this object's");
  fields.Add("_Cloth", &SkinnedMeshBinder::Cloth_);
  fields.OnRead<&SkinnedMeshBinder::FillFromOwner>();
}

void SkinnedMeshBinder::FillFromOwner(const engine::Node& node, engine::Reader&) {
  // A renderer named in the data ends the filling here, so Cloth_ then stays as the data gave it,
  // even if that is null.
  if (SkinnedMeshRenderer_) return;
  SkinnedMeshRenderer_ = Owner().GetComponent<engine::SkinnedMeshRenderer>();
  Cloth_ = Owner().GetComponent<engine::Cloth>();
  if (!SkinnedMeshRenderer_) node.Error("SkinnedMeshBinder needs a SkinnedMeshRenderer");
}

void SkinnedMeshBinder::OnStart() {
  const Ref<MeshRoot> mesh_root = ReferenceResolver::GetMeshRoot(ReferenceType_);
  if (!mesh_root || !SkinnedMeshRenderer_) return;
  const auto lender = mesh_root->FindSkinnedMeshRenderer(Name());
  if (!lender)
    return Log::Warning("{0}と同じ名前のSkinnedMeshRendererが参照対象に見つかりませんでした", Name());
  // The bones are set before any cloth check, so a mesh without cloth, or a lender without it, is
  // still bound to the skeleton.
  SkinnedMeshRenderer_->SetBones(lender->Bones());
  SkinnedMeshRenderer_->SetRootBone(lender->RootBone());

  if (!Cloth_) return;
  const auto* const cloth = lender->Owner().GetComponent<engine::Cloth>();
  if (!cloth) return Log::Warning("{0}はClothを持っていないため、バインドが出来ません", lender->Name());
  Cloth_->SetCapsuleColliders(cloth->CapsuleColliders());
  Cloth_->SetSphereColliders(cloth->SphereColliders());
}

}  // namespace game
