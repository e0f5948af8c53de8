#include "game/stage/battle/phantom.h"

namespace game {
namespace {

template <class T>
void FindIfEmpty(Ref<T>& part, std::string_view key, Object& root) {
  if (part) return;
  Log::Warning("[Phantom] {0} は事前設定を推奨します", key);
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
  FindIfEmpty(Animator_, "_Animator", Owner());
  FindIfEmpty(IKManager_, "_IKManager", Owner());
  FindIfEmpty(SkeletonRoot_, "_SkeletonRoot", Owner());
}

}  // namespace game
