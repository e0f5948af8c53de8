/*
 * Holds the phantom's animator, IK manager and skeleton for other code; a part left unassigned is
 * looked up among the children at creation and stays null when that finds none.
 */
#include "game/stage/battle/phantom.h"

namespace game {
namespace {

template <class T>
void FindIfEmpty(Ref<T>& part, Object& root, std::string_view warning) {
  // An assigned part is kept as it is. The warning comes before the search, so it is logged even
  // when the search succeeds.
  if (part) return;
  Log::Warning(warning);
  part = root.GetComponentInChildren<T>();
}

}  // namespace

void Phantom::Describe(engine::Fields<Phantom>& fields) {
  fields.Add("_Animator", &Phantom::Animator_);
  fields.Add("_IKManager", &Phantom::IKManager_);
  fields.Add("_SkeletonRoot", &Phantom::SkeletonRoot_);
}

Ref<Object> Phantom::FindBone(std::string_view bone_name) const {
  return SkeletonRoot_ ? SkeletonRoot_->FindBone(bone_name) : nullptr;
}

void Phantom::SetController(std::shared_ptr<engine::AnimatorController> controller) const {
  if (Animator_) Animator_->SetController(std::move(controller));
}

void Phantom::OnCreate() {
  FindIfEmpty(Animator_, Owner(), "[Phantom] _Animator は事前設定を推奨します");
  FindIfEmpty(IKManager_, Owner(), "[Phantom] _IKManager は事前設定を推奨します");
  FindIfEmpty(SkeletonRoot_, Owner(), "[Phantom] _SkeletonRoot は事前設定を推奨します");
}

}  // namespace game
