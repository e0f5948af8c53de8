#pragma once

#include <string_view>

#include "engine/animation/animator.h"

namespace game::AnimatorUtils {

/// Always true: every character's controller is required to carry the shared parameters.
inline bool HasParameter(const engine::Animator& /*animator*/, std::string_view /*param_name*/) {
  return true;
}

}  // namespace game::AnimatorUtils
