/*
 * Finds the source and build trees as the parents of the first and second content roots, so the
 * order of that list matters, and gives tests scratch folders.
 */
#include "support/folders.h"

#include <cstdlib>
#include <fstream>

#include "app/content_roots.h"

namespace test {

namespace fs = std::filesystem;

fs::path SourceFolder() { return game::FindContentRoots().at(0).parent_path(); }

fs::path BuildFolder() { return game::FindContentRoots().at(1).parent_path(); }

std::vector<std::string> ProgramCommand(std::string_view program) {
  std::vector<std::string> words;
  if (const std::string_view emulator = LIRRA_EMULATOR; !emulator.empty()) words.emplace_back(emulator);
  words.push_back(BuildFolder() / program);
  return words;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "lirra-test-XXXXXX";
  // mkdtemp replaces the six X's in place, so pattern holds the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  Path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // Taking an error code keeps filesystem errors from being thrown out of the destructor.
  std::error_code ignored;
  fs::remove_all(Path_, ignored);
}

fs::path TemporaryFolder::Write(const fs::path& name, std::string_view bytes) const {
  fs::path file = Path_ / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

}  // namespace test
