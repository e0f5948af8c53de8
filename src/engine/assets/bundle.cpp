/*
 * Opens a content file by its name without the extension and loads its asset later, each as a
 * task. `Open` finds the extension before its task starts, and the task then probes the file. The
 * bundle keeps just the path, which `LoadAsset` hands to `Assets`, so the result comes from the
 * shared cache.
 */
#include "engine/assets/bundle.h"

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// `path` with the extension that its file has.
std::optional<std::string> FindFile(const Assets& assets, std::string_view path) {
  // The first registered extension with a file wins. YAML and provided content are tried last.
  for (const std::string& extension : assets.Types().Extensions()) {
    if (std::string file = std::string(path) + extension; assets.Locate(file)) return file;
  }
  return assets.Exists(path) ? std::optional<std::string>(path) : std::nullopt;
}

}  // namespace

std::shared_ptr<Task<std::shared_ptr<Bundle>>> Bundle::Open(std::string_view path) {
  const Assets& assets = Global<Assets>();
  const std::optional<std::string> file = FindFile(assets, path);
  if (!file) {
    Log::Notice("{0}: not found", path);
    return nullptr;
  }
  return RunTask([&assets, file = *file]() -> std::shared_ptr<Bundle> {
    const auto media = assets.Locate(file);  // none for a YAML asset, which is named without its extension
    // `peek` gives end of file both for an empty file and for one that did not open, so one test
    // covers the two.
    const bool is_unreadable = media && std::ifstream(*media).peek() == std::ifstream::traits_type::eof();
    if (!is_unreadable) return std::make_shared<Bundle>(file);
    Log::Notice("{0}: empty or unreadable", media->string());
    return nullptr;
  });
}

std::shared_ptr<Task<std::shared_ptr<Asset>>> Bundle::LoadAsset(std::string_view name) const {
  // For "Movies/Intro.mp4" the only name that matches is "Intro".
  if (fs::path(Path_).stem() != name) return nullptr;
  return RunTask([&assets = Global<Assets>(), path = Path_] { return assets.Load<Asset>(path); });
}

}  // namespace engine
