#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/controller/blend_space.h"
#include "engine/animation/state_info.h"

// What a controller's file says, with every name turned into an index.

namespace engine {

class StateBehaviour;

struct ParameterDefinition {
  std::string Name;
  int32_t Hash = 0;
  ParameterType Type = ParameterType::Float;
  double Value = 0;  ///< At first. A flag or trigger is 0 or 1.
};

/// Nothing, one clip, or a blend of other motions.
struct Motion {
  std::optional<size_t> Slot;  ///< Into `ControllerGraph::Slots`.
  float Speed = 1;
  std::vector<Motion> Children;
  std::vector<size_t> Axes;      ///< The one or two parameters that pick a point in `Space`.
  BlendSpace Space;              ///< One point for each child.
  std::optional<size_t> Weight;  ///< The parameter that weighs this motion in a blend without axes.
};

struct Condition {
  enum class Test { Equal, NotEqual, Less, AtMost, Greater, AtLeast };

  size_t Parameter = 0;
  Test Comparison = Test::NotEqual;
  double Value = 0;
};

struct Transition {
  size_t Destination = 0;
  std::vector<Condition> Conditions;
  std::optional<float> ExitTime;  ///< Normalised.
  float Duration = 0;             ///< Seconds.
  float Offset = 0;               ///< Normalised.
};

struct AnimatorState {
  std::string Path;        ///< "Layer.SubMachine.State"
  AnimatorStateInfo Info;  ///< The hashes and the speed.
  Motion Plays;
  std::vector<Transition> Transitions;  ///< Its own, then those of the sub-machines around it.
  std::vector<std::shared_ptr<const StateBehaviour>> Behaviours;  ///< Each animator runs its own copies.
};

struct AnimatorLayer {
  std::string Name;
  float Weight = 1;
  std::vector<std::string> Mask;
  std::vector<AnimatorState> States;  ///< Never empty; the first is the default.
  std::vector<Transition> AnyState;
};

/// A clip, by name, as one layer plays it.
struct ClipSlot {
  std::string Name;
  size_t Layer = 0;
};

struct ControllerGraph {
  std::vector<ParameterDefinition> Parameters;
  std::vector<AnimatorLayer> Layers;
  std::vector<ClipSlot> Slots;
};

}  // namespace engine
