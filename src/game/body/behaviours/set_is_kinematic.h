#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/frame/characters/reference_resolver.h"

namespace game {

/// Takes the partner out of the physics while its state plays, so that the animation can pass through things.
class SetIsKinematic : public engine::StateBehaviour {
 public:
  static void Describe(engine::Fields<SetIsKinematic>& fields) {
    fields.Add("Target", &SetIsKinematic::Target_).Note("only Partner is supported");
  }

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                    int32_t layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                   int32_t layer) override;

 private:
  void Switch(bool is_kinematic) const;

  ReferenceResolver::Type Target_ = ReferenceResolver::Type::None;
  Ref<engine::Rigidbody> Rigidbody_;
  Ref<engine::Collider> Collider_;
};

}  // namespace game
