/*
 * Makes the animation types and the model formats known to a registry. Importing a model hands it
 * `MakeClip` as its part maker, so a clip is built from the model by name and not during the
 * import.
 */
#include "engine/animation/register.h"

#include "engine/animation/animator.h"
#include "engine/animation/controller/controller_recipe.h"
#include "engine/animation/parent_constraint.h"

namespace engine::animation {
namespace {

/// Serves "Models/Lirra.glb#Wave": the animation as it is in the file.
std::shared_ptr<Asset> MakeClip(const Model& model, std::string_view name) {
  // An unknown name gives null before any recipe is built for it.
  if (!FindAnimation(&model, name)) return nullptr;
  ClipRecipe recipe;
  recipe.Animation = name;
  auto clip = std::make_shared<AnimationClip>(recipe.Build(&model));
  clip->SetName(recipe.Animation);
  return clip;
}

std::shared_ptr<Asset> ImportAnimatedModel(const AssetFile& file) {
  const std::shared_ptr<ModelTemplate> model = ModelTemplate::Import(file);
  // A failed import is passed on as null.
  if (model) model->SetPartMaker(MakeClip);
  return model;
}

}  // namespace

void Register(Registry& registry) {
  for (const char* extension : {".glb", ".gltf"}) registry.AddFormat(extension, ImportAnimatedModel);
  registry.Add<Animator, ParentConstraint>();
  // These two are registered under a given string that differs from the name of the C++ type.
  registry.Add("AnimationClip", TypeOf<WrittenClip>());
  registry.Add("AnimatorController", TypeOf<WrittenController>());
}

}  // namespace engine::animation
