#include "engine/storage/store_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int BusyTimeoutMilliseconds = 2000;

/// A prepared statement whose columns are byte strings or numbers.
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
  Statement& Bind(int index, sqlite3_int64 number) {
    if (Status_ == SQLITE_OK) Status_ = sqlite3_bind_int64(Handle_, index, number);
    return *this;
  }

  int Step() { return Status_ == SQLITE_OK ? sqlite3_step(Handle_) : Status_; }

  bool IsText(int index) { return sqlite3_column_type(Handle_, index) == SQLITE_TEXT; }
  std::string Column(int index) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(Handle_, index));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(Handle_, index))) : "";
  }
  sqlite3_int64 Number(int index) { return sqlite3_column_int64(Handle_, index); }

 private:
  sqlite3_stmt* Handle_ = nullptr;
  int Status_;
};

/// True when the fault lies in the file's content, not in the disk or in access rights.
bool IsDamage(int result) {
  return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
}

/// Whether the file lacks pages that its header counts. SQLite reads those as zeros, and finds no fault.
bool IsShort(sqlite3* database, const fs::path& file) {
  Statement length(database, "SELECT page_count * page_size FROM pragma_page_count, pragma_page_size");
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  return length.Step() == SQLITE_ROW && !error && size < static_cast<std::uintmax_t>(length.Number(0));
}

/// SQLite's own check of every page, and of the file's length. On a store of saves it takes well under a
/// millisecond.
int Check(sqlite3* database, const fs::path& file) {
  Statement check(database, "PRAGMA quick_check(1)");
  const int result = check.Step();
  if (result != SQLITE_ROW) return result == SQLITE_DONE ? SQLITE_CORRUPT : result;
  return check.Column(0) == "ok" && !IsShort(database, file) ? SQLITE_OK : SQLITE_CORRUPT;
}

/// What can be read whole of a damaged file, and the names of the rows that cannot.
struct Remains {
  StoreFile::Entries Entries;
  std::vector<std::string> Lost;
  /// Whether the table or its index could be read to the end, so that `Lost` names every row lost.
  bool IsCounted = false;
};

/// Reads the table as far as it goes, then looks up alone each row that it or the index of keys knows of
/// but did not give whole: rows past a damaged page may still be there.
Remains ReadRemains(const fs::path& file) {
  Remains remains;
  sqlite3* handle = nullptr;
  sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(handle, &sqlite3_close);
  // Lets SQLite read a file that is shorter than its header says.
  sqlite3_db_config(handle, SQLITE_DBCONFIG_WRITABLE_SCHEMA, 1, nullptr);
  // In a cut file, a zero byte is where a text may run into the part that is missing. The game stores none.
  const bool is_short = IsShort(handle, file);
  const auto take = [&](Statement& row, int first) {
    if (!row.IsText(first) || !row.IsText(first + 1)) return false;
    std::string key = row.Column(first);
    std::string value = row.Column(first + 1);
    if (is_short && (key.find('\0') != std::string::npos || value.find('\0') != std::string::npos))
      return false;
    remains.Entries[std::move(key)] = std::move(value);
    return true;
  };

  const auto name = [](Statement& row, int key) {
    return row.IsText(key) ? row.Column(key) : Format("a row without its key (rowid {0})", row.Number(0));
  };
  std::set<sqlite3_int64> whole;
  std::map<sqlite3_int64, std::string> names;  // of the others
  Statement table(handle, "SELECT rowid, key, value FROM entries NOT INDEXED");
  int result = SQLITE_ROW;
  while ((result = table.Step()) == SQLITE_ROW) {
    if (take(table, 1)) {
      whole.insert(table.Number(0));
    } else {
      names[table.Number(0)] = name(table, 1);
    }
  }
  remains.IsCounted = result == SQLITE_DONE;
  // An index that reads to its end names every row, and none of the table's debris.
  std::map<sqlite3_int64, std::string> indexed;
  Statement index(handle, "SELECT rowid, key FROM entries INDEXED BY sqlite_autoindex_entries_1");
  while ((result = index.Step()) == SQLITE_ROW) {
    if (!whole.contains(index.Number(0))) indexed[index.Number(0)] = name(index, 1);
  }
  if (result != SQLITE_DONE) indexed.merge(names);
  remains.IsCounted = remains.IsCounted || result == SQLITE_DONE;
  names = std::move(indexed);
  for (auto& [row, lost] : names) {
    Statement one(handle, "SELECT key, value FROM entries WHERE rowid = ?");
    if (one.Bind(1, row).Step() != SQLITE_ROW || !take(one, 0)) remains.Lost.push_back(std::move(lost));
  }
  return remains;
}

}  // namespace

void StoreFile::CloseDatabase::operator()(sqlite3* database) const { sqlite3_close(database); }

StoreFile::StoreFile(const fs::path& folder) : Path_(folder / FileName) {
  std::error_code ignored;  // a folder that cannot be made fails the load
  fs::create_directories(folder, ignored);
  FolderLock_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A file system without such locks leaves SQLite's own to keep the file whole.
  IsOwner_ = FolderLock_ >= 0 && (flock(FolderLock_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK);
}

StoreFile::~StoreFile() {
  Database_.reset();
  if (FolderLock_ >= 0) close(FolderLock_);
}

void StoreFile::Apply(const Changes& changes, Entries& entries) {
  for (const auto& [key, value] : changes) {
    if (value) {
      entries[key] = *value;
    } else {
      entries.erase(key);
    }
  }
}

std::optional<StoreFile::Entries> StoreFile::Load() {
  Entries entries;
  int result = OpenAndRead(entries);
  if (IsDamage(result) && IsOwner_) {
    Database_.reset();
    Remains remains = ReadRemains(Path_);
    for (const std::string& name : remains.Lost) {
      Log::Notice("{0} is damaged: the entry {1} cannot be read and is lost", Path_.string(), name);
    }
    const std::string lost =
        Format(remains.IsCounted ? "{0} could not" : "{0} and an unknown number more could not",
               remains.Lost.size());
    if (!StartAfresh(remains.Entries, lost)) return std::move(remains.Entries);
    entries.clear();
    result = OpenAndRead(entries);
  }
  if (result == SQLITE_DONE) return entries;
  Log::Notice("{0} cannot be read: {1}", Path_.string(), sqlite3_errstr(result));
  Database_.reset();
  return std::nullopt;
}

bool StoreFile::Commit(const Changes& changes, const Entries& held) {
  if (!Database_ || !IsOwner_) {
    Log::Notice("{0} cannot be written: {1}", Path_.string(),
                Database_ ? "another running copy is using it" : "it could not be opened");
    return false;
  }
  const int result = Write(changes);
  if (result == SQLITE_OK) return true;
  if (sqlite3_get_autocommit(Database_.get()) == 0) Execute("ROLLBACK");
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
    Entries entries = held;
    Apply(changes, entries);
    const bool is_mended = StartAfresh(entries, "0 could not");
    Open(Path_);  // a failure shows at the next commit
    if (is_mended) return true;
  }
  Log::Notice("{0} cannot be written: {1}", Path_.string(), sqlite3_errstr(result));
  return false;
}

int StoreFile::Open(const fs::path& file) {
  sqlite3* database = nullptr;
  const int result =
      sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database_.reset(database);
  if (result != SQLITE_OK) return result;
  sqlite3_busy_timeout(database, BusyTimeoutMilliseconds);
  return Execute(
      "PRAGMA synchronous = EXTRA;"
      "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

int StoreFile::OpenAndRead(Entries& entries) {
  int result = Open(Path_);
  if (result == SQLITE_OK) result = Check(Database_.get(), Path_);
  if (result != SQLITE_OK) return result;

  Statement select(Database_.get(), "SELECT key, value FROM entries");
  while ((result = select.Step()) == SQLITE_ROW) {
    if (!select.IsText(0) || !select.IsText(1)) return SQLITE_CORRUPT;
    entries[select.Column(0)] = select.Column(1);
  }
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

bool StoreFile::StartAfresh(const Entries& entries, std::string_view lost) {
  Database_.reset();
  const fs::path fresh = Path_.string() + ".new";
  std::error_code error;
  for (const char* leftover : {"", "-journal"}) fs::remove(fresh.string() + leftover, error);

  int result = Open(fresh);
  if (result == SQLITE_OK) result = Write(Changes(entries.begin(), entries.end()));
  Database_.reset();
  fs::path aside;
  if (result != SQLITE_OK || !SetAside(aside)) {
    Log::Notice("{0} is damaged, and no new file can be made in its place ({1}): nothing can be saved",
                Path_.string(), result != SQLITE_OK ? sqlite3_errstr(result) : "it cannot be kept aside");
    fs::remove(fresh, error);
    return false;
  }
  fs::rename(fresh, Path_, error);
  if (error) return false;
  fsync(FolderLock_);
  Log::Notice("{0} is damaged, and is kept as {1}. A new {0} holds the {2} entries that could be read; {3}",
              Path_.string(), aside.string(), entries.size(), lost);
  return true;
}

bool StoreFile::SetAside(fs::path& aside) const {
  for (int number = 1;; ++number) {
    aside = Path_.string() + ".unreadable-" + std::to_string(number);
    // A second name leaves the file in its place until the new one takes it.
    if (link(Path_.c_str(), aside.c_str()) == 0) break;
    if (errno == EEXIST) continue;
    std::error_code error;  // a file system without hard links
    if (fs::exists(aside, error)) continue;
    fs::rename(Path_, aside, error);
    if (error) return false;
    break;
  }
  // SQLite would apply a journal that the damaged file left to the new one.
  std::error_code no_journal;
  fs::rename(Path_.string() + "-journal", aside.string() + "-journal", no_journal);
  return true;
}

}  // namespace engine
