/*
 * Here are the bodies of three small actions: one reports an object's active flag as an event, one
 * switches a list of objects, and one draws a weighted flag into a variable. Describe ties the
 * data names to the fields, which Act then reads.
 */
#include "game/scripting/actions/general_actions.h"

namespace game {

void SceneObjectIsActive::Describe(engine::Fields<SceneObjectIsActive>& fields) {
  fields.Add("TargetSceneObject", &SceneObjectIsActive::TargetSceneObject_);
  fields.Add("TrueEvent", &SceneObjectIsActive::TrueEvent_);
  fields.Add("FalseEvent", &SceneObjectIsActive::FalseEvent_);
  fields.Add("EveryFrame", &SceneObjectIsActive::EveryFrame_);
}

void SceneObjectIsActive::Act() {
  // Without a target neither event is sent.
  if (const Ref<Object> target = TargetSceneObject_.Value())
    Send(target->IsActive() ? TrueEvent_ : FalseEvent_);
}

void AdvancedActivateSceneObject::Describe(engine::Fields<AdvancedActivateSceneObject>& fields) {
  fields.Add("Activate", &AdvancedActivateSceneObject::Activate_);
  fields.Add("Objects", &AdvancedActivateSceneObject::Objects_);
  fields.Add("SyncObject", &AdvancedActivateSceneObject::SyncObject_);
}

void AdvancedActivateSceneObject::Act() {
  for (const Ref<Object>& object : Objects_) {
    if (!object) continue;
    // The pose is copied before SetActive, so an object is already in place when it comes on. The
    // values are local, so objects under different parents can end up at different world
    // positions.
    if (Activate_ && SyncObject_) {
      object->SetLocalPosition(SyncObject_->LocalPosition());
      object->SetLocalRotation(SyncObject_->LocalRotation());
      object->SetLocalScale(SyncObject_->LocalScale());
    }
    object->SetActive(Activate_);
  }
}

void AdvancedRandomBool::Describe(engine::Fields<AdvancedRandomBool>& fields) {
  fields.Add("Weights", &AdvancedRandomBool::Weights_).Note("of false and of true; [1, 1] if left out");
  fields.Add("StoreResult", &AdvancedRandomBool::StoreResult_);
}

void AdvancedRandomBool::Act() {
  // With a wrong count StoreResult keeps its earlier value.
  if (Weights_.size() != 2)
    return Log::Error("False/Trueをランダムで決めるにはWeightsのサイズは2である必要があります");
  const float of_false = Weights_[0].Value(), of_true = Weights_[1].Value();
  const float drawn = engine::Random::Range(0.0f, of_false + of_true);
  // With weights [1, 3] the draw lies between 0 and 4, and from 1 upwards it means true, so three
  // times in four. The test of of_true keeps a zero weight from giving true: with [1, 0] a draw of
  // exactly 1 would otherwise pass.
  StoreResult_.Set(of_true > 0 && drawn >= of_false);
}

}  // namespace game
