#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/joint.h"
#include "game/frame/util/rigidbody_helper.h"

namespace game {

/// Lets one template serve as a simulated prop or as an animated one: at creation it strips the other half.
class PhysicsAnimSwitcher : public engine::Component {
 public:
  /// What stays.
  enum class BehaviourType { Physics, Animation };

  static void Describe(engine::Fields<PhysicsAnimSwitcher>& fields) {
    fields.Add("_BehaviourType", &PhysicsAnimSwitcher::BehaviourType_);
  }

 private:
  void OnCreate() override {
    if (BehaviourType_ == BehaviourType::Animation) {
      RemoveAll<engine::Joint>();
      RemoveAll<RigidbodyHelper>();
      RemoveAll<engine::Rigidbody>();
    } else if (BehaviourType_ == BehaviourType::Physics) {
      RemoveAll<engine::Animator>();
    }
  }

  template <class T>
  void RemoveAll() {
    for (const Ref<T>& component : Owner().GetComponentsInChildren<T>()) component->Destroy();
  }

  BehaviourType BehaviourType_ = BehaviourType::Physics;
};

}  // namespace game
