#include "app/content_roots.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/font.h"

namespace game {
namespace {

namespace fs = std::filesystem;

void SayMissing(std::string_view what, const std::vector<fs::path>& places) {
  engine::Log::Notice("Lirra's {0} is missing. It was looked for in:", what);
  for (const fs::path& place : places) engine::Log::Notice("  {0}", place.string());
}

/// The content and the media that the build makes from it. Without the media the game would run with blank
/// text and no models, so it is missing content too.
std::vector<fs::path> CheckMedia(const fs::path& content, const fs::path& media) {
  std::error_code error;
  if (!fs::is_directory(media, error)) {
    SayMissing("media", {media});
    return {};
  }
  const std::vector<fs::path> fonts{content / engine::Font::Path, media / engine::Font::Path};
  if (std::ranges::none_of(fonts, [&error](const fs::path& font) { return fs::exists(font, error); })) {
    SayMissing("font", fonts);
    return {};
  }
  return {content, media};
}

}  // namespace

std::vector<fs::path> FindContentRoots() {
  std::error_code error;
  const fs::path here = fs::read_symlink("/proc/self/exe", error).parent_path();
  const std::array places{here, here.parent_path() / "share/lirra", here.parent_path()};
  for (const fs::path& place : places) {
    if (fs::is_directory(place / "content/Scenes", error))
      return CheckMedia(fs::canonical(place / "content"), place / "media");
  }
  std::vector<fs::path> contents;
  for (const fs::path& place : places) contents.push_back(place / "content");
  SayMissing("content", contents);
  return {};
}

}  // namespace game
