// lirra-content: checks the content without running it, or prints the reference of everything that it may
// name.

#include <cstdio>
#include <set>
#include <string_view>

#include "app/content_roots.h"
#include "app/register_all.h"
#include "content_check.h"
#include "engine/core/log.h"
#include "type_reference.h"

namespace {

namespace fs = std::filesystem;

// Exit codes: 0 for success, 1 when mistakes or no content roots were found, 2 for a wrong command
// line.
constexpr int Failed = 1;
constexpr int Misused = 2;

constexpr std::string_view Usage = R"(Usage:
  lirra-content [check]         Checks the game's content.
  lirra-content check FOLDER    Checks the files in FOLDER, which may use the game's content.
  lirra-content reference       Prints docs/reference.md.
)";

int Check(const engine::Registry& registry, const std::optional<fs::path>& folder) {
  std::vector<fs::path> roots = game::FindContentRoots();
  if (roots.empty()) return Failed;
  // The folder goes in front because CheckContent checks the first roots only. With two content
  // roots this makes three, of which one is checked; without a folder both are.
  if (folder) roots.insert(roots.begin(), *folder);

  // A mistake in a template is met once for each placement.
  std::set<std::string> mistakes;
  // Any message other than Info counts as a mistake. The set lets each text be printed and counted
  // once.
  engine::Log::SetSink([&mistakes](engine::LogType type, std::string_view text) {
    if (type != engine::LogType::Info && mistakes.emplace(text).second) fmt::print(stderr, "{0}\n", text);
  });
  const size_t files = tools::CheckContent(registry, roots, folder ? 1 : roots.size());
  // The sink refers to the local set, so it is removed before the set goes out of scope.
  engine::Log::SetSink(nullptr);

  fmt::print("{0} files checked, {1} mistakes\n", files, mistakes.size());
  return mistakes.empty() ? 0 : Failed;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  // No words at all means "check".
  const std::string_view command = words.empty() ? "check" : words[0];
  engine::Registry registry;
  game::RegisterAll(registry);

  if (command == "reference" && words.size() == 1) {
    fmt::print("{0}", tools::WriteTypeReference(registry));
    return 0;
  }
  if (command == "check" && words.size() <= 1) return Check(registry, std::nullopt);
  if (command == "check" && words.size() == 2) {
    // The overload with an error code answers false for a path that cannot be examined, instead of
    // throwing.
    if (std::error_code error; fs::is_directory(words[1], error)) return Check(registry, words[1]);
    fmt::print(stderr, "{0} is not a folder\n", words[1]);
    return Misused;
  }
  fmt::print(stderr, "{0}", Usage);
  return Misused;
}
