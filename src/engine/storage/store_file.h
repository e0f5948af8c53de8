#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

/// The SQLite database behind a KeyValueStore.
///
/// The first process to open a folder owns it until it closes it. Any other may read but not write: it
/// would write from a stale picture of the store.
///
/// A file found damaged is replaced: whatever of it can still be read whole goes into a new file in its
/// place, and the damaged one is kept beside it as "store.sqlite.unreadable-N".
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

  /// Opens the database, checks it and reads all of it. A damaged file, or one that is no database of ours,
  /// is replaced as above; where no new file can be made, the answer is what could be read, and nothing
  /// will be written. After any other failure the answer is none, and nothing will be written over the
  /// file.
  std::optional<Entries> Load();

  static void Apply(const Changes& changes, Entries& entries);

  /// Writes all changes in one transaction, or none of them. `held` is all that the file held before: when
  /// the file turns out to be damaged, a new one is written from it and the changes.
  bool Commit(const Changes& changes, const Entries& held);

 private:
  struct CloseDatabase {
    void operator()(sqlite3* database) const;
  };

  /// These answer SQLite's result code.
  int Open(const std::filesystem::path& file);
  int OpenAndRead(Entries& entries);
  int Write(const Changes& changes);
  int Execute(const char* sql);

  /// Puts a new file with `entries` in the place of the damaged one, and says so with `lost`, what became of
  /// the rest. False, with the damaged one still in its place, when it cannot.
  bool StartAfresh(const Entries& entries, std::string_view lost);
  /// Keeps the file under a name that no other file has; false when it cannot.
  bool SetAside(std::filesystem::path& aside) const;

  std::filesystem::path Path_;
  int FolderLock_ = -1;  // file descriptor
  bool IsOwner_ = false;
  std::unique_ptr<sqlite3, CloseDatabase> Database_;
};

}  // namespace engine
