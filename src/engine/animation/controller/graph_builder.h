#pragma once

#include "engine/animation/controller/controller_recipe.h"

namespace engine {

/// Turns the names in a controller's text into indices. What it cannot resolve it reports and leaves out.
class GraphBuilder {
 public:
  explicit GraphBuilder(const std::map<std::string, ParameterRecipe>& parameters);

  void AddLayer(const LayerRecipe& recipe);

  const ControllerGraph& Graph() const { return Graph_; }
  const Node& FirstUseOf(size_t slot) const { return FirstUses_[slot]; }

 private:
  using Transitions = std::vector<const TransitionRecipe*>;

  /// `outer` are the transitions of the sub-machines around these states.
  void AddStates(const std::vector<StateRecipe>& recipes, const std::string& machine,
                 const Transitions& outer);
  std::vector<Transition> Build(const Transitions& recipes) const;
  std::optional<size_t> FindState(const TransitionRecipe& recipe) const;
  std::optional<Condition> ParseCondition(const std::string& text, const Node& where) const;
  Motion Build(const MotionRecipe& recipe);
  void PlaceChildren(const MotionRecipe& recipe, Motion& motion);
  size_t SlotFor(const MotionRecipe& recipe);
  std::optional<size_t> FindParameter(std::string_view name, const Node& where) const;

  ControllerGraph Graph_;
  std::vector<Node> FirstUses_;
  std::vector<Transitions> Unresolved_;  ///< For each state of the present layer.
};

}  // namespace engine
