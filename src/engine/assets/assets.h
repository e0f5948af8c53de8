#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/template.h"
#include "engine/core/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace engine {

/// Finds, loads and caches content. The program installs one in the world. Safe on any thread.
class Assets : public AssetSource {
 public:
  /// A path is looked for under each root in turn. The registry must outlive this.
  Assets(const Registry& registry, std::vector<std::filesystem::path> roots);

  const Registry& Types() const { return Registry_; }
  const std::vector<std::filesystem::path>& Roots() const { return Roots_; }

  std::shared_ptr<Asset> LoadAsset(std::string_view path, TypeTest fits, std::string_view wanted,
                                   const Node* where) override;
  /// Whether there is a file for it. Reports nothing.
  bool Exists(std::string_view path) const;
  /// The file or folder at a path that has its extension, if any. A path that leaves the roots has none.
  std::optional<std::filesystem::path> Locate(std::string_view path) const;
  /// The parsed YAML file `path`.yaml; none when it is absent, or broken (which is reported).
  std::optional<Node> ReadDocument(std::string_view path) const;

  /// Makes `yaml` the content of `path`, in place of any file.
  void Provide(std::string path, std::string yaml);
  /// Forgets the assets that nothing else holds. Main thread only.
  void ReleaseUnused();

 private:
  std::shared_ptr<Asset> LoadFile(const std::string& path, const Node* where);
  std::shared_ptr<Asset> ReadFile(const std::string& path);

  const Registry& Registry_;
  std::vector<std::filesystem::path> Roots_;
  mutable std::mutex Mutex_;
  std::map<std::string, std::string, std::less<>> Provided_;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> Cache_;
};

/// Loads a resource by its path, such as "System/Framework". Null, with a content error, when that fails.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  return Global<Assets>().Load<T>(path);
}

}  // namespace engine
