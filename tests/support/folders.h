#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace test {

/// The top of the checkout.
std::filesystem::path SourceFolder();
/// The folder that this test was built in.
std::filesystem::path BuildFolder();
/// The words that start one of the programs in the build folder: through the emulator where they are built
/// for another CPU.
std::vector<std::string> ProgramCommand(std::string_view program);

/// A new, empty folder that is removed with all in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return Path_; }
  /// Writes a file, making its folders, and answers its path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view bytes) const;

 private:
  std::filesystem::path Path_;
};

}  // namespace test
