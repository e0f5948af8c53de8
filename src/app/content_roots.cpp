#include "app/content_roots.h"

#include "engine/core/log.h"

namespace game {

std::vector<std::filesystem::path> FindContentRoots() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path here = fs::read_symlink("/proc/self/exe", error).parent_path();
  const std::array places{here, here.parent_path() / "share/lirra", here.parent_path()};
  for (const fs::path& place : places) {
    if (fs::is_directory(place / "content/Scenes", error))
      return {fs::canonical(place / "content"), place / "media"};
  }
  engine::Log::Notice("Lirra's content is missing. It was looked for in:");
  for (const fs::path& place : places) engine::Log::Notice("  {0}", (place / "content").string());
  return {};
}

}  // namespace game
