#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip/clip_recipe.h"
#include "engine/animation/state_behaviour.h"

// A controller as content spells it; see docs/authoring/animation.md.

namespace engine {

struct ParameterRecipe {
  static void Describe(Fields<ParameterRecipe>& fields);

  ParameterType Type = ParameterType::Float;
  float Value = 0;
};

/// One number, or a list of them.
struct BlendPoint {
  static std::string Spelling() { return "number or [x, y]"; }
  void Read(const Node& node, Reader& reader) {
    reader.Read(Numbers, node.IsList() ? node : Node::List({node}));
  }

  std::vector<float> Numbers;
};

struct MotionRecipe : Located {
  static void Describe(Fields<MotionRecipe>& fields);

  std::string Clip;
  std::vector<std::string> Axes;
  std::vector<MotionRecipe> Motions;
  float Speed = 1;
  BlendPoint Point;
  std::string Weight;
};

struct TransitionRecipe : Located {
  static void Describe(Fields<TransitionRecipe>& fields);

  std::string To;
  std::vector<std::string> When;
  std::optional<float> ExitTime;
  float Duration = 0;
  float Offset = 0;
};

/// A state, or a sub-machine if it has states of its own.
struct StateRecipe : MotionRecipe {
  static void Describe(Fields<StateRecipe>& fields);

  std::string Name;
  std::string Tag;
  std::vector<std::shared_ptr<StateBehaviour>> Behaviours;
  std::vector<TransitionRecipe> Transitions;
  std::vector<StateRecipe> States;
};

struct LayerRecipe : Located {
  static void Describe(Fields<LayerRecipe>& fields);

  std::string Name;
  float Weight = 1;
  std::vector<std::string> Mask;
  std::vector<StateRecipe> States;
  std::vector<TransitionRecipe> AnyState;
};

/// Content knows it as "AnimatorController".
class WrittenController : public AnimatorController {
 public:
  static void Describe(Fields<WrittenController>& fields);

 private:
  void Finish(const Node& node, Reader& reader);
  void Inherit(const Node& node);
  /// An empty clip, after an error, when there is none of that name.
  std::shared_ptr<const AnimationClip> MakeClip(const std::string& name, const Node& where,
                                                Reader& reader) const;

  std::shared_ptr<AnimatorController> Base_;
  std::shared_ptr<ModelTemplate> Model_;
  std::optional<std::string> RootNode_;
  std::map<std::string, ParameterRecipe> Parameters_;
  std::map<std::string, ClipRecipe> ClipRecipes_;
  std::vector<LayerRecipe> Layers_;
};

}  // namespace engine
