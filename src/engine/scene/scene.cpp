/*
 * Deletes a scene's root objects with it, and finds an object by matching the first part of a path
 * against the roots.
 */
#include "engine/scene/scene.h"

namespace engine {

Scene::~Scene() {
  for (const Object* root : Roots_) delete root;
}

Object* Scene::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* root : Roots_) {
    if (root->Name() != path.substr(0, slash)) continue;
    // Roots may share a name, so a failed search goes on to the next.
    if (Object* const found = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1)))
      return found;
  }
  return nullptr;
}

}  // namespace engine
