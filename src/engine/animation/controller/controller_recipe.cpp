/*
 * Maps a controller's text onto the recipe types and, once a controller is read, turns them into a
 * graph with a clip for each slot. Finish either builds the graph from the layers with
 * GraphBuilder or takes over that of a base controller through Inherit. It then makes the clips
 * written in the text and, without a base, also those that are merely played. The graph must come
 * first, because clips are assigned by its slots and their curves are checked against its
 * parameters.
 */
#include "engine/animation/controller/controller_recipe.h"

#include <algorithm>

#include "engine/animation/controller/graph_builder.h"

namespace engine {

void ParameterRecipe::Describe(Fields<ParameterRecipe>& fields) {
  fields.Add("type", &ParameterRecipe::Type).Required();
  fields.Add("value", &ParameterRecipe::Value).Note("1 sets a Bool");
  fields.Shorthand("type");
}

void MotionRecipe::Describe(Fields<MotionRecipe>& fields) {
  fields.Inherit<Located>();
  fields.Add("clip", &MotionRecipe::Clip);
  fields.Add("blend", &MotionRecipe::Axes);
  fields.Add("motions", &MotionRecipe::Motions);
  // Zero is allowed: a state keeps it, while GraphBuilder raises a motion's speed to at least
  // 0.001.
  fields.Add("speed", &MotionRecipe::Speed).Range(0, 100);
  fields.Add("at", &MotionRecipe::Point);
  fields.Add("weight", &MotionRecipe::Weight);
}

void TransitionRecipe::Describe(Fields<TransitionRecipe>& fields) {
  fields.Inherit<Located>();
  fields.Add("to", &TransitionRecipe::To).Required();
  fields.Add("when", &TransitionRecipe::When);
  fields.Add("exitTime", &TransitionRecipe::ExitTime);
  fields.Add("duration", &TransitionRecipe::Duration).Range(0, 60);
  fields.Add("offset", &TransitionRecipe::Offset).Range(0, 1);
}

void StateRecipe::Describe(Fields<StateRecipe>& fields) {
  fields.Add("name", &StateRecipe::Name).Required();
  fields.Add("tag", &StateRecipe::Tag);
  fields.Inherit<MotionRecipe>();
  fields.Add("behaviours", &StateRecipe::Behaviours);
  fields.Add("transitions", &StateRecipe::Transitions);
  fields.Add("states", &StateRecipe::States);
}

void LayerRecipe::Describe(Fields<LayerRecipe>& fields) {
  fields.Inherit<Located>();
  fields.Add("name", &LayerRecipe::Name).Required();
  fields.Add("weight", &LayerRecipe::Weight).Range(0, 1);
  fields.Add("mask", &LayerRecipe::Mask);
  fields.Add("states", &LayerRecipe::States).Required();
  fields.Add("anyState", &LayerRecipe::AnyState);
}

void WrittenController::Describe(Fields<WrittenController>& fields) {
  fields.Add("base", &WrittenController::Base_);
  fields.Add("model", &WrittenController::Model_);
  fields.Add("rootMotion", &WrittenController::RootNode_);
  fields.Add("parameters", &WrittenController::Parameters_);
  fields.Add("clips", &WrittenController::ClipRecipes_);
  fields.Add("layers", &WrittenController::Layers_);
  fields.OnRead<&WrittenController::Finish>();
}

void WrittenController::Finish(const Node& node, Reader& reader) {
  GraphBuilder builder(Parameters_);
  if (Base_) {
    Inherit(node);
  } else {
    for (const LayerRecipe& layer : Layers_) builder.AddLayer(layer);
    Graph_ = std::make_shared<ControllerGraph>(builder.Graph());
    // Clips_ runs parallel to the slots, whose number is final only after the last layer.
    Clips_.assign(Graph_->Slots.size(), nullptr);
  }

  // Keyed by name, so two layers that play "Walk" have two slots but share one clip.
  std::map<std::string, std::shared_ptr<const AnimationClip>> made;
  for (const auto& [name, recipe] : ClipRecipes_) made[name] = MakeClip(name, recipe.At, reader);
  for (size_t slot = 0; slot < Clips_.size(); ++slot) {
    const std::string& name = Graph_->Slots[slot].Name;
    // With a base, the builder was given no layers and has no first uses to ask for, so the test
    // of Base_ must come first. Slots that an override does not write are left as they are.
    if (!Base_ && !made.contains(name)) made[name] = MakeClip(name, builder.FirstUseOf(slot), reader);
    if (made.contains(name)) Clips_[slot] = made[name];
  }
}

void WrittenController::Inherit(const Node& node) {
  // Comes first because the check of clip names below reads Graph_, which Finish does not set on
  // this path.
  Override(*Base_);
  const auto& base = static_cast<const WrittenController&>(*Base_);
  // What this controller writes itself wins; the base only fills the gaps.
  if (!Model_) Model_ = base.Model_;
  if (!RootNode_) RootNode_ = base.RootNode_;
  if (!Layers_.empty() || !Parameters_.empty()) node.Error("an override controller can only replace clips");
  for (const auto& [name, recipe] : ClipRecipes_) {
    if (std::ranges::find(Graph_->Slots, name, &ClipSlot::Name) == Graph_->Slots.end()) {
      recipe.At.Error(Format("the base controller plays no clip \"{0}\"", name));
    }
  }
}

std::shared_ptr<const AnimationClip> WrittenController::MakeClip(const std::string& name, const Node& where,
                                                                 Reader& reader) const {
  const auto written = ClipRecipes_.find(name);
  ClipRecipe recipe = written == ClipRecipes_.end() ? ClipRecipe() : written->second;
  // A clip that is played but not written has no place of its own, so errors point to where it is
  // first used.
  recipe.At = where;
  // The clip's own settings go before those of the controller.
  if (!recipe.Source) recipe.Source = Model_;
  if (!recipe.RootNode) recipe.RootNode = RootNode_;
  const bool is_in_model = FindAnimation(recipe.SourceModel(), name) != nullptr;
  // A name that is neither written nor in the model is taken for an asset. If loading fails, an
  // empty clip keeps the slot from being null.
  if (written == ClipRecipes_.end() && !is_in_model) {
    const auto asset = reader.GetAssets().Load<AnimationClip>(name, &where);
    return asset ? asset : std::make_shared<AnimationClip>();
  }
  const bool stands_alone = !recipe.WrittenTracks.empty() || !recipe.Curves.empty() || recipe.Seconds;
  // The clip's name doubles as the animation's name when none is given. A recipe with tracks,
  // curves or a length of its own does so only if the model has that animation: "Wave" with just
  // curves and no such animation is built from the curves alone.
  if (recipe.Animation.empty() && (!stands_alone || is_in_model)) recipe.Animation = name;

  for (const auto& [parameter, keys] : recipe.Curves) {
    const auto found = std::ranges::find(Graph_->Parameters, parameter, &ParameterDefinition::Name);
    // Other types and unknown names are reported, but the clip is still built.
    if (found != Graph_->Parameters.end() && found->Type == ParameterType::Float) continue;
    where.Error(Format("the curve \"{0}\" has no Float parameter to write", parameter));
  }
  auto clip = std::make_shared<AnimationClip>(recipe.Build(recipe.SourceModel()));
  clip->SetName(name);
  return clip;
}

}  // namespace engine
