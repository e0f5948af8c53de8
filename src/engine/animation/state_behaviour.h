#pragma once

#include "engine/animation/state_info.h"
#include "engine/scene/fields.h"

namespace engine {

class Animator;

/// Code that a controller's state carries. Every animator runs its own copy, made from the described
/// fields. The steps come after the frame's pose has been written, and before its events and root motion.
class StateBehaviour : public Entity {
 public:
  /// At the start of the transition into the state.
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int32_t /*layer*/) {}
  /// In every frame in between, also while fading in or out.
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int32_t /*layer*/) {}
  /// At the end of the transition out of it, or when the animator starts afresh. It follows every enter.
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int32_t /*layer*/) {}
};

}  // namespace engine
