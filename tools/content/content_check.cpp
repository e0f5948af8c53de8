/*
 * Checks content in passes over two lists, the YAML documents and the media files. All documents
 * are parsed first, to learn which assets are placed by others; then assets are loaded, and scenes
 * and unplaced templates built; last, names are checked against everything built. The order
 * matters, since a placement or the owner of a name may stand in any document.
 */
#include "content_check.h"

#include <set>

#include "engine/assets/object_builder.h"
#include "engine/core/log.h"
#include "engine/fsm/state_machine.h"
#include "name_check.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using namespace engine;

class ContentCheck {
 public:
  ContentCheck(const Registry& registry, const std::vector<fs::path>& roots) : Assets_(registry, roots) {}

  // Paths are kept relative to the root, so a file found under two roots is listed and counted
  // once. Documents lose their extension and media keep it: "Scenes/Hall.yaml" becomes
  // "Scenes/Hall".
  void List(const fs::path& root) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root, error)) {
      // A shader fragment is checked as part of the shaders that include it.
      if (!entry.is_regular_file() || entry.path().parent_path().filename() == "Include") continue;
      fs::path path = entry.path().lexically_relative(root);
      if (path.extension() == ".yaml") {
        Documents_.try_emplace(path.replace_extension().generic_string());
      } else if (Assets_.Types().FindFormat(path.extension().string())) {
        Media_.insert(path.generic_string());
      }
    }
    if (error) ContentError(root.string(), error.message());
  }

  size_t Run() {
    for (auto& [path, document] : Documents_) {
      // The assignment leaves the entry empty when the document cannot be read, and the later
      // passes skip it. It still counts as a file.
      if ((document = Assets_.ReadDocument(path))) NotePlacements(*document);
    }
    for (const std::string& path : Media_) Load(path);
    for (const auto& [path, document] : Documents_) {
      if (!document) continue;
      if (!path.starts_with("Scenes/")) {
        Load(path);
        continue;
      }
      // The built objects are handed to the name check, which keeps them alive until the names are
      // compared.
      for (auto& root : BuildScene(*document, Assets_)) Names_.Add(std::move(root));
    }
    for (const auto& [path, document] : Documents_) {
      if (document) Names_.Check(*document);
    }
    return Documents_.size() + Media_.size();
  }

 private:
  // Gathers the paths written under "template" and "machine" at any depth.
  void NotePlacements(const Node& node) {
    if (node.IsScalar() && (node.Key == "template" || node.Key == "machine")) Placed_.insert(node.Text);
    for (const Node& item : node.Items) NotePlacements(item);
  }

  // What is placed somewhere is checked there, since the placement may supply what it lacks.
  void Load(const std::string& path) {
    const std::shared_ptr<Asset> asset = Assets_.Load<Asset>(path);
    if (!asset) return;
    // The names of a placed asset are still collected here; it is only not built on its own.
    Names_.Add(asset);
    if (Placed_.contains(path)) return;
    if (const auto* const source = dynamic_cast<const Template*>(asset.get())) {
      Names_.Add(BuildTemplate(*source, Assets_));
    } else if (IsA<StateMachine>(*asset)) {
      Documents_.at(path)->Error("no LevelFsm names this machine, so it cannot be checked");
    }
  }

  Assets Assets_;
  std::map<std::string, std::optional<Node>> Documents_;  // none when it cannot be parsed
  std::set<std::string> Media_;
  std::set<std::string> Placed_;
  NameCheck Names_;
};

}  // namespace

// All the roots serve to find assets, but only the first ones are listed for checking. The count
// must not exceed the number of roots.
size_t CheckContent(const Registry& registry, const std::vector<fs::path>& roots, size_t checked_roots) {
  ContentCheck check(registry, roots);
  for (size_t i = 0; i < checked_roots; ++i) check.List(roots[i]);
  return check.Run();
}

}  // namespace tools
