/*
 * Hands the phantom's parts to a room's timelines and state machines, once, when the component
 * starts. The controller is set first, then the animator, skeleton and IK manager go into the name
 * table of each listed player. Last, the bones are looked up by name and written into the
 * machines' variables.
 */
#include "game/stage/battle/phantom_manager.h"

namespace game {

void PhantomManager::BoneToVariable::Describe(engine::Fields<BoneToVariable>& fields) {
  fields.Add("BoneName", &BoneToVariable::BoneName);
  fields.Add("VariableName", &BoneToVariable::VariableName);
}

void PhantomManager::Describe(engine::Fields<PhantomManager>& fields) {
  fields.Add("_Phantom", &PhantomManager::Phantom_).Required();
  fields.Add("_PhantomRoomAnimator", &PhantomManager::PhantomRoomAnimator_);
  fields.Add("_AnimatorResolverName", &PhantomManager::AnimatorResolverName_);
  fields.Add("_SkeletonRootResolverName", &PhantomManager::SkeletonRootResolverName_);
  fields.Add("_IKManagerResolverName", &PhantomManager::IKManagerResolverName_);
  fields.Add("_Directors", &PhantomManager::Directors_);
  fields.Add("_AnimatorVariableName", &PhantomManager::AnimatorVariableName_)
      .Note("written only when a bone is listed");
  fields.Add("_BoneToVariableList", &PhantomManager::BoneToVariableList_);
  fields.Add("_FSMs", &PhantomManager::FSMs_);
}

void PhantomManager::OnStart() {
  if (!Phantom_) return Log::Warning("{0}: there is no phantom to prepare", Name());
  Phantom_->SetController(PhantomRoomAnimator_);
  WriteReference(AnimatorResolverName_, Phantom_->GetAnimator());
  WriteReference(SkeletonRootResolverName_, Phantom_->GetSkeletonRoot());
  WriteReference(IKManagerResolverName_, Phantom_->IK());
  // The bones are found once here, before the machines are visited, since WriteVariables only
  // reads the stored result.
  for (BoneToVariable& entry : BoneToVariableList_) entry.Bone = Phantom_->FindBone(entry.BoneName);
  for (const Ref<engine::LevelFsm>& fsm : FSMs_) {
    if (fsm) WriteVariables(fsm->Variables());
  }
}

void PhantomManager::WriteReference(const std::string& name, const engine::ReferenceValue& value) const {
  if (name.empty()) return;
  for (const Ref<engine::PlayableDirector>& director : Directors_) {
    // A null part is passed on as well, unlike in WriteVariables, which skips null objects.
    if (director) director->SetReferenceValue(name, value);
  }
}

void PhantomManager::WriteVariables(engine::FsmVariables& variables) const {
  const auto write = [&variables](const std::string& name, Ref<Object> object) {
    // A name the machine does not have, or an object that was not found, is skipped, so the
    // variable keeps its earlier value.
    if (auto* const variable = variables.Find<Ref<Object>>(name); variable && object) *variable = object;
  };
  for (const BoneToVariable& entry : BoneToVariableList_) {
    // Being inside the loop, this writes the same animator object again for each listed bone.
    if (const Ref<engine::Animator> animator = Phantom_->GetAnimator())
      write(AnimatorVariableName_, animator->Owner());
    write(entry.VariableName, entry.Bone);
  }
}

}  // namespace game
