#pragma once

#include "engine/physics/rigidbody.h"
#include "game/frame/prelude.h"

namespace game {

/// Gives the rigid body beside it a centre of mass or keeps it awake, and shows whether it sleeps.
class RigidbodyHelper : public engine::Component {
 public:
  static void Describe(engine::Fields<RigidbodyHelper>& fields);

  /// As of the last physics step.
  bool IsSleeping() const { return IsSleeping_; }

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  bool NeverSleepObject_ = false;
  bool UseCenterOfMass_ = false;
  Vector3 CenterOfMass_;
  Ref<engine::Rigidbody> Rb_;
  bool IsSleeping_ = false;
};

}  // namespace game
