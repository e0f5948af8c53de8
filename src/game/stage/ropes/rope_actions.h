#pragma once

#include "engine/fsm/fsm_action.h"
#include "engine/physics/flat/rigidbody_2d.h"
#include "game/frame/prelude.h"

namespace game {

/// Ends the glow of the rope that a node belongs to, for good.
class StopRopeHighlight : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<StopRopeHighlight>& fields);

 private:
  void Act() override;

  engine::FsmObject TargetRope_;
};

/// Wakes or freezes a board: its flat bodies, its flat colliders, and the objects that run its machines.
class ActivateRopeBoard : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<ActivateRopeBoard>& fields);

 private:
  void Act() override;

  engine::FsmObject BoardRoot_;
  bool Activate_ = false;
};

/// Constrains a board's medal, and sets the drag and the weight of the ropes that hold it.
class BeltConveyor2DAction : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<BeltConveyor2DAction>& fields);

 private:
  void Act() override;

  void TuneRope(Object& rope) const;

  engine::FsmObject BoardRoot_;
  engine::FsmObject Medal_;
  engine::RigidbodyConstraints2D MedalConstraints_ = engine::RigidbodyConstraints2D::None;
  engine::FsmFloat RopeLinerDrag_ = 0;
  engine::FsmFloat RopeAngularDrag_ = 0;
  engine::FsmFloat RopeGravityScale_ = 0;
};

/// Ties a joint to another body, in the way the two stand now.
class JointChangeConnectedBody : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<JointChangeConnectedBody>& fields);

 private:
  void Act() override;

  engine::FsmObject JointObject_;
  engine::FsmObject ConnectObject_;
};

}  // namespace game
