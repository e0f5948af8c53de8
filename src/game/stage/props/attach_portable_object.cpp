/*
 * Puts a portable object on a bone or takes it off, from a timeline clip or from a state machine
 * action. The clip resolves its bone and its prop once in OnCreate and uses the results at each
 * OnPlay, while the action looks both up again whenever it acts. They also treat a missing bone
 * differently: the clip then does nothing, but the action releases the prop.
 */
#include "game/stage/props/attach_portable_object.h"

#include "engine/timeline/playable_director.h"
#include "game/frame/characters/skeleton_root.h"
#include "game/player/player.h"

namespace game {
namespace {

// Accepts a null skeleton, so callers can pass on a failed lookup unchecked.
Ref<Object> BoneOf(const Ref<SkeletonRoot>& skeleton, std::string_view name) {
  return skeleton ? skeleton->FindBone(name) : nullptr;
}

}  // namespace

void AttachPortableObjectPlayable::Describe(engine::Fields<AttachPortableObjectPlayable>& fields) {
  using Clip = AttachPortableObjectPlayable;
  fields.Add("_IsAttach", &Clip::IsAttach).Note("else it releases");
  fields.Add("_ExtraPortableObject", &Clip::Extra);
  fields.Add("_AttachObject", &Clip::AttachObject);
  fields.Add("_ReferenceType", &Clip::ReferenceType).Note("whose skeleton has the bone");
  fields.Add("_SkeletonRootResolverName", &Clip::SkeletonRootResolverName)
      .Note("a skeleton in the player's table, which wins over the type");
  fields.Add("_AttachBoneName", &Clip::AttachBoneName);
  fields.Add("_AttachBone", &Clip::AttachBone).Note("with no skeleton");
  fields.Add("_AttachOffsetPos", &Clip::AttachOffsetPos);
  fields.Add("_AttachOffsetRot", &Clip::AttachOffsetRot);
  fields.Add("_WorldPositionStays", &Clip::WorldPositionStays)
      .Note("else it goes back to its old local pose");
  fields.Add("_NewParentOnDetach", &Clip::NewParentOnDetach);
  fields.Add("_RigidbodyOperationOnDetach", &Clip::RigidbodyOperationOnDetach);
}

void AttachPortableObjectPlayableBehaviour::OnCreate() {
  // The first source that is filled in decides: the named skeleton, then the reference type, then
  // the exposed AttachBone. A failed lookup in either of the first two still overwrites AttachBone
  // with null, so there is no falling back to the exposed bone.
  if (!SkeletonRootResolverName.empty()) {
    AttachBone =
        BoneOf(GetDirector().GetReferenceValue<SkeletonRoot>(SkeletonRootResolverName), AttachBoneName);
  } else if (ReferenceType != ReferenceResolver::Type::None) {
    AttachBone = BoneOf(ReferenceResolver::GetSkeletonRoot(ReferenceType), AttachBoneName);
  }

  // A choice other than None replaces the exposed prop in the same way, even with null, as when
  // there is no player.
  if (Extra == ExtraPortableObject::PlayerSwitch) {
    AttachObject = Player::IsExists() ? Player::Instance()->SwitchPortableObject() : nullptr;
  } else if (Extra == ExtraPortableObject::ResolveAttachObject) {
    AttachObject = GetDirector().GetReferenceValue<PortableObject>("ATTACH_OBJECT");
  }
}

void AttachPortableObjectPlayableBehaviour::OnPlay() {
  if (!AttachObject) return;
  // A release needs no bone, so this case comes before the test of AttachBone.
  if (!IsAttach) {
    AttachObject->Detach(WorldPositionStays, NewParentOnDetach, RigidbodyOperationOnDetach);
  } else if (AttachBone) {
    AttachObject->Attach(AttachBone, AttachOffsetPos, engine::Euler(AttachOffsetRot));
  }
}

void AttachPortableObject::Describe(engine::Fields<AttachPortableObject>& fields) {
  fields.Add("PortableObject", &AttachPortableObject::PortableObject_);
  fields.Add("ReferenceType", &AttachPortableObject::ReferenceType_).Note("whose skeleton has the bone");
  fields.Add("BoneName", &AttachPortableObject::BoneName_);
  fields.Add("AttachBone", &AttachPortableObject::AttachBone_).Note("with no reference type");
  fields.Add("OffsetPos", &AttachPortableObject::OffsetPos_);
  fields.Add("OffsetRot", &AttachPortableObject::OffsetRot_);
  fields.Add("NewParentOnDetach", &AttachPortableObject::NewParentOnDetach_);
  fields.Add("RigidbodyOperationOnDetach", &AttachPortableObject::RigidbodyOperationOnDetach_);
}

void AttachPortableObject::Act() {
  const auto prop = PortableObject_.Find<PortableObject>();
  if (!prop) return;
  if (const Ref<Object> bone = FindBone()) {
    prop->Attach(bone, OffsetPos_, engine::Euler(OffsetRot_));
  } else {
    // The action has no field for keeping the world pose and passes true, so the prop does not
    // return to its old local pose.
    prop->Detach(true, NewParentOnDetach_, RigidbodyOperationOnDetach_);
  }
}

Ref<Object> AttachPortableObject::FindBone() const {
  if (ReferenceType_ == ReferenceResolver::Type::None) return AttachBone_.Value();
  // With a reference type set, an empty bone name asks for a release, even when AttachBone_ holds
  // an object.
  if (BoneName_.Value().empty()) return nullptr;
  return BoneOf(ReferenceResolver::GetSkeletonRoot(ReferenceType_), BoneName_.Value());
}

}  // namespace game
