#include "engine/animation/register.h"

#include "engine/animation/animator.h"
#include "engine/animation/controller/controller_recipe.h"
#include "engine/animation/parent_constraint.h"

namespace engine::animation {

void Register(Registry& registry) {
  registry.Add<Animator, ParentConstraint>();
  registry.Add("AnimationClip", TypeOf<WrittenClip>());
  registry.Add("AnimatorController", TypeOf<WrittenController>());
}

}  // namespace engine::animation
