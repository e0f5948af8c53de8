#include "engine/storage/store_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int BusyTimeoutMilliseconds = 2000;

/// A prepared statement whose parameters and columns are all byte strings.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql)
      : Status_(sqlite3_prepare_v2(database, sql, -1, &Handle_, nullptr)) {}
  ~Statement() { sqlite3_finalize(Handle_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  /// `text` must outlive the statement.
  Statement& Bind(int index, const std::string& text) {
    if (Status_ == SQLITE_OK) {
      Status_ = sqlite3_bind_text(Handle_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return *this;
  }

  int Step() { return Status_ == SQLITE_OK ? sqlite3_step(Handle_) : Status_; }

  std::string Column(int index) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(Handle_, index));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(Handle_, index))) : "";
  }

 private:
  sqlite3_stmt* Handle_ = nullptr;
  int Status_;
};

/// True when the fault lies in the file's content, not in the disk or in access rights.
bool IsForeignContent(int result) {
  return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
}

}  // namespace

void StoreFile::CloseDatabase::operator()(sqlite3* database) const { sqlite3_close(database); }

StoreFile::StoreFile(const std::filesystem::path& folder) : Path_(folder / FileName) {
  std::error_code ignored;  // a folder that cannot be made fails the load
  std::filesystem::create_directories(folder, ignored);
  FolderLock_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A file system without such locks leaves SQLite's own to keep the file whole.
  IsOwner_ = FolderLock_ >= 0 && (flock(FolderLock_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK);
}

StoreFile::~StoreFile() {
  Database_.reset();
  if (FolderLock_ >= 0) close(FolderLock_);
}

std::optional<StoreFile::Entries> StoreFile::Load() {
  Entries entries;
  int result = OpenAndRead(entries);
  if (IsForeignContent(result) && IsOwner_ && SetAside()) {
    entries.clear();
    result = OpenAndRead(entries);
  }
  if (result == SQLITE_DONE) return entries;
  Log::Notice("{0} cannot be read: {1}", Path_.string(), sqlite3_errstr(result));
  Database_.reset();
  return std::nullopt;
}

bool StoreFile::Commit(const Changes& changes) {
  if (!Database_ || !IsOwner_) {
    Log::Notice("{0} cannot be written: {1}", Path_.string(),
                Database_ ? "another running copy is using it" : "it could not be opened");
    return false;
  }
  const int result = Write(changes);
  if (result == SQLITE_OK) return true;
  Log::Notice("{0} cannot be written: {1}", Path_.string(), sqlite3_errstr(result));
  if (sqlite3_get_autocommit(Database_.get()) == 0) Execute("ROLLBACK");
  return false;
}

int StoreFile::OpenAndRead(Entries& entries) {
  sqlite3* database = nullptr;
  int result = sqlite3_open_v2(Path_.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database_.reset(database);
  if (result != SQLITE_OK) return result;
  sqlite3_busy_timeout(database, BusyTimeoutMilliseconds);
  result = Execute(
      "PRAGMA synchronous = EXTRA;"
      "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  if (result != SQLITE_OK) return result;

  Statement select(database, "SELECT key, value FROM entries");
  while ((result = select.Step()) == SQLITE_ROW) entries[select.Column(0)] = select.Column(1);
  return result;
}

int StoreFile::Write(const Changes& changes) {
  if (const int result = Execute("BEGIN IMMEDIATE"); result != SQLITE_OK) return result;
  for (const auto& [key, value] : changes) {
    Statement change(Database_.get(),
                     value ? "REPLACE INTO entries VALUES (?, ?)" : "DELETE FROM entries WHERE key = ?");
    change.Bind(1, key);
    if (value) change.Bind(2, *value);
    if (const int result = change.Step(); result != SQLITE_DONE) return result;
  }
  return Execute("COMMIT");
}

int StoreFile::Execute(const char* sql) {
  return sqlite3_exec(Database_.get(), sql, nullptr, nullptr, nullptr);
}

bool StoreFile::SetAside() {
  Database_.reset();
  std::error_code error;
  std::filesystem::path aside;
  int number = 1;
  do {
    aside = Path_.string() + ".unreadable-" + std::to_string(number++);
  } while (std::filesystem::exists(aside, error));
  std::filesystem::rename(Path_, aside, error);
  if (!error) Log::Notice("{0} is not a readable store; it is kept as {1}", Path_.string(), aside.string());
  return !error;
}

}  // namespace engine
