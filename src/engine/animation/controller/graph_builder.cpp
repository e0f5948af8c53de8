/*
 * Builds a controller's graph layer by layer, resolving names against what has been entered so
 * far. The constructor enters the parameters first, because conditions, weights and blend axes
 * look them up. A layer takes two passes, since a transition may lead to a state further down:
 * AddStates flattens the nested recipes into states and sets their transitions aside in
 * Unresolved_, then AddLayer resolves those. States are added to and searched for in the last
 * layer, so one layer has to be finished before the next begins.
 */
#include "engine/animation/controller/graph_builder.h"

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

std::vector<const TransitionRecipe*> Listed(const std::vector<TransitionRecipe>& recipes) {
  std::vector<const TransitionRecipe*> list;
  // The pointers reach into the recipes, which must stay in place until AddLayer has resolved
  // them.
  for (const TransitionRecipe& recipe : recipes) list.push_back(&recipe);
  return list;
}

std::optional<Condition::Test> ParseComparison(std::string_view sign) {
  using enum Condition::Test;
  for (const auto [spelling, test] : {std::pair("==", Equal),
                                      {"!=", NotEqual},
                                      {"<", Less},
                                      {"<=", AtMost},
                                      {">", Greater},
                                      {">=", AtLeast}}) {
    if (sign == spelling) return test;
  }
  return std::nullopt;
}

}  // namespace

GraphBuilder::GraphBuilder(const std::map<std::string, ParameterRecipe>& parameters) {
  // The map is sorted, so a parameter's index follows from its name and not from its place in the
  // text.
  for (const auto& [name, recipe] : parameters) {
    Graph_.Parameters.push_back({name, StringToHash(name), recipe.Type, recipe.Value});
  }
}

void GraphBuilder::AddLayer(const LayerRecipe& recipe) {
  // The reference stays valid because nothing below adds another layer.
  AnimatorLayer& layer = Graph_.Layers.emplace_back(recipe.Name, recipe.Weight, recipe.Mask);
  Unresolved_.clear();
  AddStates(recipe.States, recipe.Name, {});
  // AddStates appends to both lists together, so index i means the same state in each.
  for (size_t i = 0; i < layer.States.size(); ++i) layer.States[i].Transitions = Build(Unresolved_[i]);
  layer.AnyState = Build(Listed(recipe.AnyState));
  if (!layer.States.empty()) return;
  recipe.At.Error("a layer needs a state");
  // Added only after the loop above, as it has no entry in Unresolved_. It keeps the promise that
  // a layer has a first state to start in.
  layer.States.emplace_back();
}

void GraphBuilder::AddStates(const std::vector<StateRecipe>& recipes, const std::string& machine,
                             const Transitions& outer) {
  for (const StateRecipe& recipe : recipes) {
    const std::string path = machine + "." + recipe.Name;
    Transitions transitions = Listed(recipe.Transitions);
    // The innermost come first: a state in B, which is in A, lists its own transitions, then B's,
    // then A's.
    transitions.insert(transitions.end(), outer.begin(), outer.end());
    if (!recipe.States.empty()) {
      if (!recipe.Behaviours.empty() || !recipe.Tag.empty() || !recipe.Clip.empty() ||
          !recipe.Motions.empty()) {
        recipe.At.Error("a sub-machine has only states and transitions");
      }
      // A sub-machine becomes no state itself. It lives on as a part of the paths and in the
      // transitions handed down.
      AddStates(recipe.States, path, transitions);
      continue;
    }
    std::vector<AnimatorState>& states = Graph_.Layers.back().States;
    if (std::ranges::find(states, path, &AnimatorState::Path) != states.end()) {
      // The second one is still added, but FindState returns the first.
      recipe.At.Error(Format("there are two states \"{0}\"", path));
    }
    AnimatorState state{.Path = path, .Plays = Build(recipe)};
    state.Info = {.ShortNameHash = StringToHash(recipe.Name),
                  .FullPathHash = StringToHash(path),
                  .TagHash = recipe.Tag.empty() ? 0 : StringToHash(recipe.Tag),
                  .Speed = recipe.Speed};
    // Info already carries the speed, and left here as well it would be counted twice.
    state.Plays.Speed = 1;
    // Drops null entries, so the graph's list holds only real behaviours.
    std::ranges::copy_if(recipe.Behaviours, std::back_inserter(state.Behaviours),
                         [](const auto& made) { return !!made; });
    states.push_back(std::move(state));
    Unresolved_.push_back(std::move(transitions));
  }
}

std::vector<Transition> GraphBuilder::Build(const Transitions& recipes) const {
  std::vector<Transition> transitions;
  for (const TransitionRecipe* recipe : recipes) {
    std::vector<Condition> conditions;
    for (const std::string& text : recipe->When) {
      if (const auto condition = ParseCondition(text, recipe->At)) conditions.push_back(*condition);
    }
    const auto destination = FindState(*recipe);
    // A condition that failed to parse makes the counts differ, and the whole transition goes,
    // since with fewer conditions it would fire too easily. Both lookups run before this test, so
    // one pass reports all the mistakes.
    if (!destination || conditions.size() != recipe->When.size()) continue;
    transitions.push_back(
        {*destination, std::move(conditions), recipe->ExitTime, recipe->Duration, recipe->Offset});
  }
  return transitions;
}

// The states are in pre-order, so the first whose path holds the name is that state or that sub-machine's
// default.
std::optional<size_t> GraphBuilder::FindState(const TransitionRecipe& recipe) const {
  const AnimatorLayer& layer = Graph_.Layers.back();
  // The dots on both sides make it match whole names only: "Run" does not find "RunFast".
  const std::string name = "." + recipe.To + ".";
  // The first pass accepts only a path that starts right below the layer, the second a match at
  // any depth. In layer "Base", "Jump" is found in "Base.Air.Jump" at 8 and not at 4, so it has to
  // wait for the second pass; a "Base.Jump" later in the list would win.
  for (const bool from_the_top : {true, false}) {
    for (size_t i = 0; i < layer.States.size(); ++i) {
      const size_t place = (layer.States[i].Path + ".").find(name, layer.Name.size());
      if (from_the_top ? place == layer.Name.size() : place != std::string::npos) return i;
    }
  }
  recipe.At.Error(Format("the layer has no state \"{0}\"", recipe.To));
  return std::nullopt;
}

std::optional<Condition> GraphBuilder::ParseCondition(const std::string& text, const Node& where) const {
  std::istringstream stream(text);
  const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
  const bool is_negated = words.size() == 2 && words[0] == "not";
  std::optional<Condition::Test> test;
  // Stays 0 for the forms without a number, so "Flag" means not equal to 0 and "not Flag" equal to
  // 0.
  std::optional<float> value = 0;
  // Words are split at blanks alone, so "Speed>1" is one word and is looked up as a parameter of
  // that name.
  if (words.size() == 1 || is_negated) test = is_negated ? Condition::Test::Equal : Condition::Test::NotEqual;
  if (words.size() == 3) {
    test = ParseComparison(words[1]);
    value = Parse<float>(words[2]);
  }
  if (!test || !value) {
    where.Error(Format("\"{0}\" is not of the form \"Flag\", \"not Flag\" or \"Number > 1\"", text));
    return std::nullopt;
  }
  const auto parameter = FindParameter(words[is_negated ? 1 : 0], where);
  return parameter ? std::optional(Condition{*parameter, *test, *value}) : std::nullopt;
}

Motion GraphBuilder::Build(const MotionRecipe& recipe) {
  Motion motion{.Speed = std::max(recipe.Speed, 1e-3f)};
  if (!recipe.Weight.empty()) motion.Weight = FindParameter(recipe.Weight, recipe.At);
  // A clip wins over motions, even after the error. With no clip, axes or motions the result plays
  // nothing.
  if (!recipe.Clip.empty()) {
    if (!recipe.Motions.empty()) recipe.At.Error("give either a clip or motions");
    motion.Slot = SlotFor(recipe);
  } else if (!recipe.Axes.empty()) {
    PlaceChildren(recipe, motion);
  } else {
    if (std::ranges::count(recipe.Motions, "", &MotionRecipe::Weight) > 1) {
      recipe.At.Error("without \"blend\", only one of the motions may lack a weight");
    }
    for (const MotionRecipe& child : recipe.Motions) motion.Children.push_back(Build(child));
  }
  return motion;
}

void GraphBuilder::PlaceChildren(const MotionRecipe& recipe, Motion& motion) {
  if (recipe.Axes.size() > 2 || recipe.Motions.empty()) {
    return recipe.At.Error("a blend needs one or two parameters, and motions");
  }
  std::vector<Vector2> points;
  for (const MotionRecipe& child : recipe.Motions) {
    const std::vector<float>& numbers = child.Point.Numbers;
    if (numbers.size() != recipe.Axes.size()) {
      child.At.Error("\"at\" needs one number for each parameter of the blend");
      continue;
    }
    // With one parameter all points lie on the x axis, so the space has edges but no triangles.
    const Vector2 point(numbers[0], numbers.size() > 1 ? numbers[1] : 0);
    // Two points alike would make an edge of no length, and BlendSpace divides by that length.
    if (std::ranges::any_of(points, [&](Vector2 other) { return Same(point, other); })) {
      child.At.Error("another motion has the same place in the blend");
      continue;
    }
    // Point and child are added together, so point i of the space belongs to child i; a rejected
    // child adds neither.
    points.push_back(point);
    motion.Children.push_back(Build(child));
  }
  for (const std::string& axis : recipe.Axes) {
    if (const auto parameter = FindParameter(axis, recipe.At)) motion.Axes.push_back(*parameter);
  }
  // BlendSpace needs at least one point, so without any the default space stays.
  if (!points.empty()) motion.Space = BlendSpace(std::move(points));
}

size_t GraphBuilder::SlotFor(const MotionRecipe& recipe) {
  const size_t layer = Graph_.Layers.size() - 1;
  for (size_t i = 0; i < Graph_.Slots.size(); ++i) {
    // A clip used twice in one layer shares a slot, while each layer that plays it has its own.
    if (Graph_.Slots[i].Layer == layer && Graph_.Slots[i].Name == recipe.Clip) return i;
  }
  Graph_.Slots.push_back({recipe.Clip, layer});
  // Grows in step with Slots, which is what FirstUseOf relies on.
  FirstUses_.push_back(recipe.At);
  return Graph_.Slots.size() - 1;
}

std::optional<size_t> GraphBuilder::FindParameter(std::string_view name, const Node& where) const {
  const auto found = std::ranges::find(Graph_.Parameters, name, &ParameterDefinition::Name);
  if (found != Graph_.Parameters.end()) return found - Graph_.Parameters.begin();
  where.Error(Format("the controller has no parameter \"{0}\"", name));
  return std::nullopt;
}

}  // namespace engine
