#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {

/// A set of top-level objects that are loaded and unloaded together. Hold it as Ref<Scene>.
/// Settings that belong to a scene (fog, sky) are components in it, read from the active scene.
class Scene final : public Entity {
 public:
  explicit Scene(std::string name) : Name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  ~Scene() override;

  const std::string& Name() const { return Name_; }
  /// False while it is loading or held, and once it is being unloaded.
  bool IsLoaded() const { return IsLoaded_; }
  std::span<Object* const> Roots() const { return Roots_; }

  /// By "Top/Child", inactive ones too.
  Object* Find(std::string_view path) const;
  /// The first T on a top-level object.
  template <class T>
  T* FindOnRoots() const {
    for (const Object* root : Roots_) {
      if (T* const found = root->GetComponent<T>()) return found;
    }
    return nullptr;
  }

 private:
  friend class Object;
  friend class World;

  std::string Name_;
  bool IsLoaded_ = false;
  std::vector<Object*> Roots_;  // owned: the destructor deletes them
};

}  // namespace engine
