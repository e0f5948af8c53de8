#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace engine {

/// The SQLite database behind a KeyValueStore.
///
/// The first process to open a folder owns it until it closes it. Any other may read but not write: it
/// would write from a stale picture of the store.
class StoreFile {
 public:
  using Entries = std::map<std::string, std::string, std::less<>>;
  /// New values by key; none deletes the key.
  using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

  static constexpr const char* FileName = "store.sqlite";

  explicit StoreFile(const std::filesystem::path& folder);
  ~StoreFile();
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;

  /// Opens the database and reads all of it. A file that is no database of ours is renamed and a new one
  /// begun. After any other failure the answer is none, and nothing will be written over the file.
  std::optional<Entries> Load();

  /// Writes all changes in one transaction, or none of them.
  bool Commit(const Changes& changes);

 private:
  struct CloseDatabase {
    void operator()(sqlite3* database) const;
  };

  /// These answer SQLite's result code.
  int OpenAndRead(Entries& entries);
  int Write(const Changes& changes);
  int Execute(const char* sql);

  bool SetAside();

  std::filesystem::path Path_;
  int FolderLock_ = -1;  // file descriptor
  bool IsOwner_ = false;
  std::unique_ptr<sqlite3, CloseDatabase> Database_;
};

}  // namespace engine
