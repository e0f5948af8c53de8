/*
 * Holds one-shot state machine actions that change ropes, boards and joints. Each first checks the
 * objects it was given and leaves everything alone if one is unset. The board actions then search
 * the hierarchy for the parts to change, while the others work through a single component.
 */
#include "game/stage/ropes/rope_actions.h"

#include "engine/fsm/level_fsm.h"
#include "engine/physics/flat/collider_2d.h"
#include "engine/physics/flat/joint_2d.h"
#include "engine/physics/joint.h"
#include "game/frame/util/scene_object_utils.h"
#include "game/stage/ropes/rope_highlighter.h"

namespace game {

void StopRopeHighlight::Describe(engine::Fields<StopRopeHighlight>& fields) {
  fields.Add("TargetRope", &StopRopeHighlight::TargetRope_).Note("any of its nodes");
}

void StopRopeHighlight::Act() {
  // One node is enough, because it passes the request to the highlighter that it shares with the
  // rest of its rope.
  if (const auto node = TargetRope_.Find<HighlightRopeNode>()) return node->RequestHighlightStop();
  Log::Warning(
      "StopRopeHighlight:対象のオブジェクトにHighlightRopeNodeが存在しません。State={0},SceneObject={1}",
      StateName(), OwnerName());
}

void ActivateRopeBoard::Describe(engine::Fields<ActivateRopeBoard>& fields) {
  fields.Add("BoardRoot", &ActivateRopeBoard::BoardRoot_);
  fields.Add("Activate", &ActivateRopeBoard::Activate_);
}

void ActivateRopeBoard::Act() {
  const Ref<Object> board = BoardRoot_.Value();
  if (!board) return Log::Warning("ActivateRopeBoard={0}:ボードのRootObjectが存在しません。", OwnerName());
  SceneObjectUtils::ActionChildren(*board, [this](Object& part) {
    // Parts need not have all of these components, so each one is looked up and tested by itself.
    if (auto* const body = part.GetComponent<engine::Rigidbody2D>()) body->SetSimulated(Activate_);
    if (auto* const collider = part.GetComponent<engine::Collider2D>()) collider->SetEnabled(Activate_);
    const auto* const machine = part.GetComponent<engine::LevelFsm>();
    // Only an object with an enabled machine is switched on or off as a whole. Other parts stay
    // active, and just lose or regain their simulation and collisions.
    if (machine && machine->IsEnabled()) part.SetActive(Activate_);
  });
}

void BeltConveyor2DAction::Describe(engine::Fields<BeltConveyor2DAction>& fields) {
  fields.Add("BoardRoot", &BeltConveyor2DAction::BoardRoot_);
  fields.Add("Medal", &BeltConveyor2DAction::Medal_);
  fields.Add("MedalConstraints", &BeltConveyor2DAction::MedalConstraints_);
  fields.Add("RopeLinerDrag", &BeltConveyor2DAction::RopeLinerDrag_);
  fields.Add("RopeAngularDrag", &BeltConveyor2DAction::RopeAngularDrag_);
  fields.Add("RopeGravityScale", &BeltConveyor2DAction::RopeGravityScale_);
}

void BeltConveyor2DAction::Act() {
  const Ref<Object> board = BoardRoot_.Value();
  if (!board) return Log::Warning("BeltConveyor2DAction={0}:ボードのRootObjectが存在しません。", OwnerName());
  // Tested apart from the body below, so that the log tells an unset medal from one without a
  // Rigidbody2D.
  if (!Medal_.Value())
    return Log::Warning("BeltConveyor2DAction={0}:メダルのObjectが存在しません。", OwnerName());
  const auto medal = Medal_.Find<engine::Rigidbody2D>();
  if (!medal)
    return Log::Warning("BeltConveyor2DAction={0}:メダルObjectにRigidbody2Dが存在しません。", OwnerName());

  // The medal is constrained even if no rope turns out to hold it.
  medal->SetConstraints(MedalConstraints_);
  for (const auto& joint : board->GetComponentsInChildren<engine::Joint2D>()) {
    // The rope is found from its end: a joint tied to the medal sits on a link, and the link's
    // parent holds the whole rope. If a link under RopeA is joined to the medal, all of RopeA is
    // tuned, while a rope joined to something else keeps its values. A joint without a parent is
    // passed over.
    Object* const rope = joint->Owner().Parent();
    if (rope && joint->ConnectedBody() == medal) TuneRope(*rope);
  }
}

void BeltConveyor2DAction::TuneRope(Object& rope) const {
  const int32_t layer_rope_p2d = engine::Layers::Find("RopeP2D");
  for (const auto& link : rope.GetComponentsInChildren<engine::Rigidbody2D>()) {
    // Bodies on other layers under the same parent keep their drag and gravity.
    if (link->Owner().Layer() != layer_rope_p2d) continue;
    link->SetDrag(RopeLinerDrag_.Value());
    link->SetAngularDrag(RopeAngularDrag_.Value());
    link->SetGravityScale(RopeGravityScale_.Value());
  }
}

void JointChangeConnectedBody::Describe(engine::Fields<JointChangeConnectedBody>& fields) {
  fields.Add("JointObject", &JointChangeConnectedBody::JointObject_);
  fields.Add("ConnectObject", &JointChangeConnectedBody::ConnectObject_);
}

void JointChangeConnectedBody::Act() {
  if (!JointObject_.Value() || !ConnectObject_.Value()) {
    return Log::Warning("JointChangeConnectedBody={0}: it lacks an object", OwnerName());
  }
  // These are the spatial joint and body, not the flat ones used above, so a Joint2D is not found
  // here.
  const auto joint = JointObject_.Find<engine::Joint>();
  const auto body = ConnectObject_.Find<engine::Rigidbody>();
  // If either component is absent the joint stays as it was, without a warning.
  if (joint && body) joint->SetConnectedBody(body);
}

}  // namespace game
