#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/store_file.h"

namespace engine {

/// Saved strings by key; a world has one, `Global<KeyValueStore>()`.
///
/// A change shows at once and becomes durable, together with all others, at the next flush. Until `Open`
/// is called the store lives in memory only.
class KeyValueStore {
 public:
  /// Replaces the content with that of the store in `folder`, which is made if need be.
  void Open(const std::filesystem::path& folder);

  /// False when the opened store could not be read. It then looks empty, and every flush fails.
  bool IsReadable() const { return IsReadable_; }

  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  void SetString(std::string key, std::string value);
  void DeleteKey(std::string key);

  /// On failure the changes since the last flush are taken back, so that a later flush cannot complete
  /// what was reported as failed.
  [[nodiscard]] bool Flush();

 private:
  const std::string* Find(std::string_view key) const;

  std::unique_ptr<StoreFile> File_;
  StoreFile::Entries Flushed_;
  StoreFile::Changes Changes_;
  bool IsReadable_ = true;
};

/// Where the current user's data of `application` belongs: under $XDG_DATA_HOME, else ~/.local/share.
std::filesystem::path UserDataFolder(std::string_view application);

}  // namespace engine
