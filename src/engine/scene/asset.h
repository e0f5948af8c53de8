#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/ref.h"

namespace engine {

using TypeTest = bool (*)(const Entity& entity);

template <class T>
bool IsA(const Entity& entity) {
  return dynamic_cast<const T*>(&entity) != nullptr;
}

/// Shared data: a table, a mesh, a clip, a template. Held by shared_ptr, and made on a loading thread.
/// In content a field names one by its path, or spells it out in place.
class Asset : public Entity {
 public:
  /// The last part of its path, without the extension; for "file#Part", "Part".
  const std::string& Name() const { return Name_; }
  void SetName(std::string name) { Name_ = std::move(name); }

  /// The named part that "file#Part" asks of an asset that holds others. Parts of different types may share a
  /// name.
  virtual std::shared_ptr<Asset> FindPart(std::string_view /*name*/, TypeTest /*fits*/) { return nullptr; }

 private:
  std::string Name_;
};

/// Where a Reader gets the assets that content names.
class AssetSource {
 public:
  virtual ~AssetSource() = default;

  /// Null, with a content error (at `where`, if given), when it is missing, broken or does not pass `fits`.
  virtual std::shared_ptr<Asset> LoadAsset(std::string_view path, TypeTest fits, std::string_view wanted,
                                           const Node* where) = 0;

  /// A path is relative to a content root; a YAML file is named without its extension. Safe on any thread.
  template <class T>
  std::shared_ptr<T> Load(std::string_view path, const Node* where = nullptr) {
    return std::static_pointer_cast<T>(LoadAsset(path, IsA<T>, TypeName<T>(), where));
  }
};

}  // namespace engine
