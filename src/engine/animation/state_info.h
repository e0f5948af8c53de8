#pragma once

#include "engine/animation/name_hash.h"

namespace engine {

/// A state at one moment. All zero where there is no such state.
struct AnimatorStateInfo {
  /// True for the state's own name and for its full path.
  bool IsName(std::string_view name) const {
    return StringToHash(name) == ShortNameHash || StringToHash(name) == FullPathHash;
  }
  bool IsTag(std::string_view tag) const { return StringToHash(tag) == TagHash; }

  int32_t ShortNameHash = 0;
  int32_t FullPathHash = 0;  ///< Of "Layer.SubMachine.State".
  int32_t TagHash = 0;       ///< 0 without a tag.
  float NormalizedTime = 0;  ///< Passes since the state began; it keeps growing past 1, looping or not.
  float Length = 0;          ///< Seconds that one pass takes at the state's speed.
  float Speed = 0;
  bool Loop = false;
};

/// A layer's running cross-fade. All zero when there is none.
struct AnimatorTransitionInfo {
  float Duration = 0;        ///< Seconds.
  float NormalizedTime = 0;  ///< 0..1
};

enum class ParameterType { Float, Int, Bool, Trigger };

}  // namespace engine
