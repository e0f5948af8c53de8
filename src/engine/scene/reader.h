#pragma once

#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/scene/asset.h"
#include "engine/scene/registry.h"
#include "engine/scene/type_info.h"

namespace engine {

class Object;

/// Turns content into values. It runs on a loading thread, so nothing that it calls may touch the world.
class Reader {
 public:
  /// What paths mean in the text that is being read.
  struct Scope {
    Object* Here = nullptr;         ///< Relative paths start here. Null in a data asset.
    Object* Root = nullptr;         ///< What "/" names in a template. Null in a scene.
    std::span<Object* const> Tops;  ///< A scene's top-level objects, which "/Name" names.
  };

  Reader(const Registry& registry, AssetSource& assets) : Registry_(registry), Assets_(assets) {}

  const Registry& Types() const { return Registry_; }
  AssetSource& GetAssets() const { return Assets_; }
  void SetScope(const Scope& scope) { Scope_ = scope; }

  template <class T>
  void Read(T& value, const Node& node) {
    ValueTypeOf<T>().Read(&value, node, *this);
  }

  /// The object that a path names (".", "..", "Child/Grandchild", "/Top/Child"); reports when there is none.
  Object* FindObject(const Node& node, std::string_view path) const;
  /// The object or component that "path", "path:Type" or "path:Type:index" names and that passes `fits`.
  Entity* FindEntity(const Node& node, TypeTest fits, std::string_view wanted) const;

  /// The type that `TypeName: {fields}` or a bare `TypeName` names, and its text. The type is null after an
  /// error.
  std::pair<const TypeInfo*, const Node*> FindType(const Node& node) const;
  /// Makes and reads `TypeName: {fields}`, or a bare `TypeName`. Null after an error.
  std::unique_ptr<Entity> ReadEntity(const Node& node, TypeTest fits, std::string_view wanted);
  /// Reads one of possibly several texts for an entity (a template's, then the overrides). Finish checks the
  /// sum.
  void ReadLayer(Entity& entity, const Node& node);
  /// Reads a record or entity that is complete after this text, and checks it.
  void ReadWhole(const TypeInfo& type, void* whole, const Node& node);
  /// Checks everything that ReadLayer has read: required fields, then each type's OnRead.
  void Finish();

 private:
  struct Layered {
    Entity* Target;
    std::vector<const Node*> Texts;
    Scope LastScope;
  };

  void Check(const TypeInfo& type, void* whole, std::span<const Node* const> texts);

  const Registry& Registry_;
  AssetSource& Assets_;
  Scope Scope_;
  std::vector<Layered> Layered_;
  std::map<const Entity*, size_t> LayeredIndex_;
};

}  // namespace engine
