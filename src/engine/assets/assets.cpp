/*
 * Turns content paths into shared assets, from files under the roots or from YAML text provided in
 * memory. `LoadAsset` splits off a part name, `LoadFile` handles the cache and circular loads, and
 * `ReadFile` chooses between a registered format and YAML. One mutex guards the cache and the
 * provided texts. `LoadFile` does not hold it while reading, because an asset may load others
 * through the same object.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/yaml.h"
#include "engine/core/log.h"
#include "engine/scene/reader.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The files that this thread is in the middle of loading.
thread_local std::vector<std::string> Loading;

void Report(const Node* where, std::string_view path, std::string_view what) {
  if (!where) return ContentError(path, what);
  where->Error(Format("\"{0}\": {1}", path, what));
}

/// `TypeName: {fields}`, where an object's keys would be in lower case.
bool IsDataAsset(const Node& document) {
  return document.IsMap() && document.Items.size() == 1 &&
         std::isupper(static_cast<unsigned char>(document.Items[0].Key[0]));
}

}  // namespace

Assets::Assets(const Registry& registry, std::vector<fs::path> roots)
    : Registry_(registry), Roots_(std::move(roots)) {}

std::optional<fs::path> Assets::Locate(std::string_view path) const {
  const fs::path relative(path);
  // An absolute path would replace the root when joined to it, and ".." could climb out of it.
  // Whole path elements are compared, so "a..b" passes while "a/../b" is refused.
  if (path.find('\0') != std::string_view::npos || relative.is_absolute() ||
      std::ranges::count(relative, "..") > 0) {
    return std::nullopt;
  }
  for (const fs::path& root : Roots_) {
    // With an error code, a failing check counts as absent and does not throw. The first root that
    // has the path wins.
    std::error_code error;
    if (fs::exists(root / relative, error)) return root / relative;
  }
  return std::nullopt;
}

bool Assets::Exists(std::string_view path) const {
  if (Registry_.FindFormat(fs::path(path).extension().string())) return Locate(path).has_value();
  const std::lock_guard lock(Mutex_);
  return Provided_.contains(path) || Locate(std::string(path) + ".yaml");
}

std::optional<Node> Assets::ReadDocument(std::string_view path) const {
  const std::string name = std::string(path) + ".yaml";
  // Held while a provided text is parsed, since `Provide` could replace the string meanwhile. It
  // is released before any file is touched.
  std::unique_lock lock(Mutex_);
  if (const auto provided = Provided_.find(path); provided != Provided_.end())
    return ParseYaml(provided->second, name);
  lock.unlock();

  const auto file = Locate(name);
  if (!file) return std::nullopt;
  const std::ifstream stream(*file, std::ios::binary);
  if (!stream) {
    ContentError(file->string(), "cannot be read");
    return std::nullopt;
  }
  std::ostringstream text;
  text << stream.rdbuf();
  if (text.view().empty()) {
    ContentError(file->string(), "is empty");
    return std::nullopt;
  }
  return ParseYaml(text.str(), file->string());
}

void Assets::Provide(std::string path, std::string yaml) {
  const std::lock_guard lock(Mutex_);
  // Must come before `path` is moved from. The next load then reads the new text, while present
  // holders keep the old asset.
  Cache_.erase(path);
  Provided_[std::move(path)] = std::move(yaml);
}

void Assets::ReleaseUnused() {
  // An asset that goes may have been the last holder of others.
  const std::lock_guard lock(Mutex_);
  // A count of 1 is the cache's own reference. If only A holds B, B's count falls to 1 when A
  // goes, so passes repeat until one erases nothing.
  while (std::erase_if(Cache_, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
  }
}

std::shared_ptr<Asset> Assets::LoadAsset(std::string_view path, TypeTest fits, std::string_view wanted,
                                         const Node* where) {
  // "Models/Lirra.glb#Wave" loads "Models/Lirra.glb" and then asks it for "Wave". Without a mark,
  // `npos` makes the first `substr` take the whole path.
  const size_t mark = path.find('#');
  std::shared_ptr<Asset> asset = LoadFile(std::string(path.substr(0, mark)), where);
  if (!asset) return nullptr;
  if (mark != std::string_view::npos) asset = asset->FindPart(path.substr(mark + 1), fits);
  if (asset && fits(*asset)) return asset;
  Report(where, path, Format("not a {0}", wanted));
  return nullptr;
}

std::shared_ptr<Asset> Assets::LoadFile(const std::string& path, const Node* where) {
  {
    const std::lock_guard lock(Mutex_);
    if (const auto cached = Cache_.find(path); cached != Cache_.end()) return cached->second;
  }
  // The list belongs to the thread, so another thread that is loading the same file is not
  // mistaken for a cycle.
  const bool is_circular = std::ranges::count(Loading, path) > 0;
  if (is_circular || !Exists(path)) {
    Report(where, path, is_circular ? "contains itself" : "not found");
    return nullptr;
  }

  std::shared_ptr<Asset> asset;
  Loading.push_back(path);
  try {
    asset = ReadFile(path);
  } catch (const std::exception& error) {
    // Catching here also lets the `pop_back` below run. A path left in the list would make later
    // loads on this thread report a cycle.
    Report(where, path, error.what());
  }
  Loading.pop_back();
  if (!asset) return nullptr;

  asset->SetName(fs::path(path).stem().string());
  const std::lock_guard lock(Mutex_);
  return Cache_.try_emplace(path, asset).first->second;  // another thread may have been quicker
}

std::shared_ptr<Asset> Assets::ReadFile(const std::string& path) {
  if (const auto* const format = Registry_.FindFormat(fs::path(path).extension().string())) {
    // `value()` throws if the file has vanished since `Exists` saw it, and `LoadFile` reports
    // that.
    return (*format)({path, Locate(path).value(), *this});
  }
  std::optional<Node> document = ReadDocument(path);
  if (!document) return nullptr;
  if (!IsDataAsset(*document)) return std::make_shared<Template>(std::move(*document));
  // The `IsA<Asset>` test passed here is what the static cast below relies on.
  const std::shared_ptr<Entity> asset =
      Reader(Registry_, *this).ReadEntity(*document, IsA<Asset>, "data asset");
  return std::static_pointer_cast<Asset>(asset);
}

}  // namespace engine
