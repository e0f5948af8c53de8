// The world's scenes, and finding objects in them.
#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

std::vector<Ref<Scene>> World::Scenes() const {
  std::vector<Ref<Scene>> scenes;
  scenes.reserve(Scenes_.size());
  for (const auto& scene : Scenes_) scenes.emplace_back(*scene);
  return scenes;
}

Scene* World::FindScene(std::string_view name) const {
  const auto found =
      std::ranges::find_if(Scenes_, [name](const auto& scene) { return scene->Name() == name; });
  return found == Scenes_.end() ? nullptr : found->get();
}

bool World::SetActiveScene(Scene& scene) {
  if (scene.IsLoaded()) ActiveScene_ = &scene;
  return scene.IsLoaded();
}

void World::KeepAcrossLoads(Object& object) {
  Object& root = object.Root();
  // The root leaves its old list before it joins the kept one, so that a single list owns it.
  std::erase(root.Siblings(), &root);
  root.Scene_ = &Kept_;
  Kept_.Roots_.push_back(&root);
}

Scene& World::OpenScene(std::string name) {
  // Held by pointer, so the returned reference and ActiveScene_ stay valid when Scenes_ grows. The
  // scene does not count as loaded until Populate.
  return *Scenes_.emplace_back(std::make_unique<Scene>(std::move(name)));
}

void World::Populate(Scene& scene, std::vector<std::unique_ptr<Object>> roots) {
  scene.IsLoaded_ = true;
  // Only the first scene takes over from Kept_; later ones leave the active scene as it is.
  if (ActiveScene_ == &Kept_) ActiveScene_ = &scene;
  // The whole scene is in place and active before any of its hooks runs.
  std::vector<Ref<Component>> components;
  for (std::unique_ptr<Object>& root : roots) {
    root->Scene_ = &scene;
    root->FlagActivity(true, components);
    // From here the scene's list owns the root through a bare pointer, and DestroyNow frees it.
    scene.Roots_.push_back(root.release());
  }
  for (const Ref<Component>& component : components) component->Settle();
}

void World::CloseScene(Scene& scene) {
  // Cleared first, so that the search below cannot choose this scene again. With A and C loaded,
  // closing an active B makes A active; with no other loaded, Kept_ takes over.
  scene.IsLoaded_ = false;
  if (ActiveScene_ == &scene) {
    const auto next = std::ranges::find_if(Scenes_, [](const auto& other) { return other->IsLoaded(); });
    ActiveScene_ = next == Scenes_.end() ? &Kept_ : next->get();
  }
  while (!scene.Roots_.empty()) DestroyNow({scene.Roots_.begin(), scene.Roots_.end()});
  // Frees the scene itself, so the caller's reference ends here.
  std::erase_if(Scenes_, [&scene](const auto& other) { return other.get() == &scene; });
}

Object& World::Adopt(std::unique_ptr<Object> loose, Object* parent) {
  // Taken before `loose` is moved from or released.
  Object& object = *loose;
  if (parent) {
    parent->AttachLoose(std::move(loose));
  } else {
    object.Scene_ = ActiveScene_;
    ActiveScene_->Roots_.push_back(loose.release());
  }
  // Comes after the object has its place, so that its hooks find its parent or scene set.
  object.SettleActivity();
  return object;
}

std::vector<Object*> World::Roots() const {
  // A copy, so hooks or callbacks that change the scenes' lists do not disturb a walk over it. The
  // pointers do not own.
  std::vector<Object*> roots = Kept_.Roots_;
  for (const auto& scene : Scenes_) roots.insert(roots.end(), scene->Roots_.begin(), scene->Roots_.end());
  return roots;
}

std::vector<Ref<Object>> World::FindWithTag(std::string_view tag) const {
  std::vector<Ref<Object>> found;
  const auto collect = [&found, tag](Object& object) {
    if (object.Tag() == tag) found.emplace_back(object);
  };
  for (Object* root : Roots()) root->Walk(collect, Search::ActiveOnly);
  return found;
}

Object* World::FindObject(std::string_view path) const {
  if (Object* const found = Kept_.Find(path)) return found;
  for (const auto& scene : Scenes_) {
    if (Object* const found = scene->Find(path)) return found;
  }
  // Reached only when no scene has the exact path: a top-level "Door" in the last scene wins over
  // a nested "Door" in the first.
  for (Object* root : Roots()) {
    if (Object* const found = root->FindRecursive(path)) return found;
  }
  return nullptr;
}

}  // namespace engine
