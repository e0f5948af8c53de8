// The actions on an object's rigid body. Without one they quietly finish.
#pragma once

#include "engine/fsm/fsm_action.h"
#include "engine/physics/rigidbody.h"
#include "game/frame/prelude.h"
#include "game/scripting/actions/space.h"

namespace game {

/// Pushes once or, with EveryFrame, again in every physics step.
class AdvancedAddForce : public engine::RepeatableAction {
 public:
  static void Describe(engine::Fields<AdvancedAddForce>& fields);

 private:
  bool Prepare() override;
  void Act() override;
  // Emptied so that the frame update does not push as well. The repeats come from OnPhysicsStep
  // alone, which keeps their number independent of the frame rate.
  void OnUpdate() override {}
  void OnPhysicsStep() override { Act(); }

  engine::FsmObject TargetObject_;
  engine::FsmVector3 ForceVector_;
  engine::FsmFloat ForceX_, ForceY_, ForceZ_;
  engine::FsmVector3 ForcePosition_;
  Space ApplySpace_ = Space::World;
  engine::ForceMode ForceMode_ = engine::ForceMode::Force;

  // Looked up anew by each Prepare, and checked again in Act.
  Ref<engine::Rigidbody> TargetRigidbody_;
  // Set in Prepare and also its own fallback: a component left unbound keeps its value from the
  // Prepare before.
  Vector3 ForceValue_;
};

class AdvancedSetDrag : public engine::RepeatableAction {
 public:
  static void Describe(engine::Fields<AdvancedSetDrag>& fields);

 private:
  bool Prepare() override;
  void Act() override;

  engine::FsmObject TargetObject_;
  engine::FsmFloat Drag_ = 1;

  // Kept between calls of Act, so a repeat needs no new lookup.
  Ref<engine::Rigidbody> TargetRigidbody_;
};

// Keeps no reference to the body, since its one Act finds and uses it at once.
class AdvancedSetIsKinematic : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<AdvancedSetIsKinematic>& fields);

 private:
  void Act() override;

  engine::FsmObject TargetObject_;
  engine::FsmBool IsKinematic_ = false;
};

}  // namespace game
