/*
 * Checks that the store keeps flushed values through full disks, read-only folders, a second open
 * copy and damaged files. The first fixture opens stores on one file in a temporary folder, and
 * reopening that file shows what really reached the disk. The second fills the file with known
 * rows, damages chosen pages or rows behind the store's back and compares what is recovered, what
 * is logged and what is set aside. The damage is aimed by page number, so these tests depend on
 * how SQLite lays out exactly those rows in a new file.
 */
#include "engine/storage/key_value_store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "support/captured_log.h"
#include "support/folders.h"
#include "support/full_disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The tests of access rights switch to this user when they run as root. It must not own the
// folder.
constexpr uid_t Nobody = 65534;

// Gives the bytes as they are, zeros included; a missing file reads as an empty text.
std::string Contents(const fs::path& file) {
  return (std::stringstream() << std::ifstream(file).rdbuf()).str();
}

class Store : public testing::Test {
 protected:
  KeyValueStore Open() const {
    KeyValueStore store;
    store.Open(Folder_.Path());
    return store;
  }

  // A failed ASSERT leaves only this method, not the test that called it.
  void Save(const std::string& key, const std::string& value) const {
    KeyValueStore store = Open();
    store.SetString(key, value);
    ASSERT_TRUE(store.Flush());
  }

  test::TemporaryFolder Folder_;
  // Built from Folder_, so it has to be declared after it.
  const fs::path File_ = Folder_.Path() / StoreFile::FileName;
};

TEST_F(Store, ShowsAChangeAtOnceButKeepsOnlyWhatWasFlushed) {
  const std::string odd_key = "'); DROP TABLE entries; --";
  // The length is given because the zero byte would otherwise end the text after "a".
  const std::string odd_value("a\0\xff", 3);
  Save("deleted", "1");
  {
    KeyValueStore store = Open();
    store.SetString(odd_key, odd_value);
    store.SetString("empty", "");
    store.DeleteKey("deleted");
    EXPECT_FALSE(store.HasKey("deleted"));
    ASSERT_TRUE(store.Flush());
    store.SetString("unflushed", "2");
    EXPECT_EQ(store.GetString("unflushed"), "2");
  }
  // The first store is closed by now, and closing it has not written "unflushed".
  const KeyValueStore store = Open();
  EXPECT_EQ(store.GetString(odd_key), odd_value);
  // An empty value is still an entry, so the default is not used.
  EXPECT_EQ(store.GetString("empty", "absent"), "");
  EXPECT_EQ(store.GetString("deleted", "absent"), "absent");
  EXPECT_FALSE(store.HasKey("unflushed"));
}

TEST_F(Store, AFullDiskLeavesTheOldValuesAndALaterFlushDoesNotReviveTheFailedOnes) {
  Save("slot", "old");
  // The large value of 100,000 bytes fits into neither room, so both rounds must fail, each at its
  // own stage.
  for (const rlim_t room : {0, 20'000}) {  // fails in the journal; fails in the database
    KeyValueStore store = Open();
    store.SetString("slot", "new");
    store.SetString("large", std::string(100'000, 'x'));
    bool flushed = true;
    {
      // The limit ends with this scope, so the later flush has room again.
      const test::FullDisk disk(room);
      flushed = store.Flush();
    }
    EXPECT_FALSE(flushed);
    // A failed flush drops its changes from memory too, which is why the next flush cannot bring
    // "large" back.
    EXPECT_EQ(store.GetString("slot"), "old");
    store.SetString("later", "1");
    EXPECT_TRUE(store.Flush());
  }
  EXPECT_EQ(Open().GetString("slot"), "old");
  EXPECT_FALSE(Open().HasKey("large"));
}

TEST_F(Store, AReadOnlyFolderIsReadButNotWritten) {
  Save("slot", "old");
  // The file itself is open to everyone, so what stops the save is the folder, where no journal
  // can be created.
  fs::permissions(File_, fs::perms(0666));
  fs::permissions(Folder_.Path(), fs::perms(0555));
  // Runs in the child process of EXPECT_EXIT, so the parent keeps its user. Exit code 2 means that
  // the user could not be changed, 1 that the store misbehaved.
  const auto try_to_save = [this] {
    if (geteuid() == 0 && setuid(Nobody) != 0) _exit(2);  // access rights do not bind root
    KeyValueStore store = Open();
    store.SetString("slot", "new");
    _exit(!store.Flush() && store.GetString("slot") == "old" ? 0 : 1);
  };
  EXPECT_EXIT(try_to_save(), testing::ExitedWithCode(0), "cannot be written");
  // Without this an owner other than root could not remove the files in the folder afterwards.
  fs::permissions(Folder_.Path(), fs::perms::owner_all);
  EXPECT_EQ(Open().GetString("slot"), "old");
}

TEST_F(Store, AFileThatIsNoDatabaseIsSetAsideAndNeverOverwritten) {
  const std::string texts[] = {"the first file that is no database", "the second one"};
  for (const std::string& text : texts) {
    // In the second round this replaces a sound database, so the store has to set aside a second
    // file without touching the first one it kept.
    std::ofstream(File_) << text;
    Save("slot", text);
    EXPECT_EQ(Open().GetString("slot"), text);
  }
  std::vector<std::string> kept;
  for (const fs::path& file : fs::directory_iterator(Folder_.Path())) {
    if (file != File_) kept.push_back(Contents(file));
  }
  // Directory order is not defined, hence the unordered match. It also shows that nothing else,
  // such as a journal, was left behind.
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(texts));
}

TEST_F(Store, ASecondCopyReadsButCannotWriteOverTheFirst) {
  Save("slot", "old");
  {
    KeyValueStore first = Open();
    KeyValueStore second = Open();
    EXPECT_EQ(second.GetString("slot"), "old");
    first.SetString("slot", "first");
    second.SetString("slot", "second");
    EXPECT_TRUE(first.Flush());
    // The second copy could still read the old value, but its flush reports failure instead of
    // replacing what the first has saved.
    EXPECT_FALSE(second.Flush());
  }
  EXPECT_EQ(Open().GetString("slot"), "first");
}

/// Rows as a played game leaves them. In a new file its pages are: 1 the schema, 2 the table's root, 3 the
/// index of keys, 4 the overflow of "UserData0", 5 the small rows and "SystemData", 6 "UserData0", 7
/// "UserData1".
const StoreFile::Entries Played = {
    {"Achievement.FirstDoor", "Achieved"},  {"Achievement.WrongLever", "Achieved"},
    {"Checksum0", std::string(32, '0')},    {"Checksum1", std::string(32, '1')},
    {"SystemData", std::string(2752, 's')}, {"UserData0", std::string(5484, 'u')},
    {"UserData1", std::string(2752, 'v')},
};
// The large rows are sized for these pages: 5484 bytes need an overflow page, and two rows of 2752
// do not fit into one. Other sizes would move the damage to other rows.
constexpr int PageSize = 4096;

using Infliction = std::function<void(const fs::path& file)>;

// Part of a page may be kept: 6.5 pages are 26,624 bytes, and 6.02 pages leave 81 bytes of the
// seventh.
Infliction CutToPages(float pages) {
  return [pages](const fs::path& file) { fs::resize_file(file, static_cast<uintmax_t>(pages * PageSize)); };
}

Infliction Overwrite(int offset, std::string bytes) {
  return [offset, bytes](const fs::path& file) {
    // Opened for reading as well, because opening for output alone would empty the file. Offsets
    // count from 0, so page 5 begins at 4 * 4096.
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << bytes;
  };
}

// Goes to SQLite directly, to write rows that the store itself would not.
Infliction Execute(std::string sql) {
  return [sql](const fs::path& file) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
  };
}

class DamagedStore : public Store {
 protected:
  // The page numbers hold only for a new file, so the folder must be empty before this.
  void Play() const {
    KeyValueStore store = Open();
    for (const auto& [key, value] : Played) store.SetString(key, value);
    ASSERT_TRUE(store.Flush());
  }

  /// Each of `Played` but `lost` is there as it was.
  void ExpectAllBut(const KeyValueStore& store, const std::vector<std::string>& lost) const {
    for (const auto& [key, value] : Played) {
      if (std::ranges::find(lost, key) != lost.end()) {
        EXPECT_FALSE(store.HasKey(key)) << key;
      } else {
        EXPECT_EQ(store.GetString(key, "absent"), value) << key;
      }
    }
  }

  // The name given to the first file set aside in a folder; a second one needs another.
  const fs::path Aside_ = File_.string() + ".unreadable-1";
  test::CapturedLog Log_;
};

TEST_F(DamagedStore, KeepsWhatCanBeReadWholeInANewFileAndTheDamagedOneAside) {
  const std::vector<std::string> all = {"Achievement.FirstDoor",
                                        "Achievement.WrongLever",
                                        "Checksum0",
                                        "Checksum1",
                                        "SystemData",
                                        "UserData0",
                                        "UserData1"};
  // Lost decides both which keys must be absent and the counts expected in the log. A case can
  // lose nothing and still need a new file, as the changed header byte does.
  const struct {
    const char* Damage;
    Infliction Inflict;
    std::vector<std::string> Lost;
    bool IsCounted = true;  // false where not even the rows' names can be read
  } cases[] = {
      {"the last page cut off", CutToPages(6), {"UserData1"}},
      {"the last page cut in half, which SQLite finds no fault with", CutToPages(6.5f), {"UserData1"}},
      {"the last page cut after its header, which leaves a row of NULLs", CutToPages(6.02f), {"UserData1"}},
      {"the last two pages cut off", CutToPages(5), {"UserData0", "UserData1"}},
      {"only the roots left", CutToPages(3), all},
      {"a header byte changed, which fails every commit", Overwrite(53, "\x55"), {}},
      {"the page of small rows zeroed",
       Overwrite(4 * PageSize, std::string(PageSize, '\0')),
       {"Achievement.FirstDoor", "Achievement.WrongLever", "Checksum0", "Checksum1", "SystemData"}},
      {"the first page zeroed, which takes the names of the rows too",
       Overwrite(0, std::string(PageSize, '\0')), all, false},
      {"a key made NULL", Execute("UPDATE entries SET key = NULL WHERE key = 'Checksum1'"), {"Checksum1"}},
      {"a value that is no text",
       Execute("UPDATE entries SET value = CAST(value AS BLOB) WHERE key = 'Checksum0'"),
       {"Checksum0"}},
  };
  for (const auto& [damage, inflict, lost, is_counted] : cases) {
    SCOPED_TRACE(damage);
    Play();
    inflict(File_);
    // Taken before Open, which moves the file away; the copy set aside must match it byte for
    // byte.
    const std::string damaged = Contents(File_);
    {
      KeyValueStore store = Open();
      ExpectAllBut(store, lost);
      EXPECT_EQ(Log_.Take("cannot be read and is lost"), is_counted ? static_cast<int>(lost.size()) : 0);
      // With the last two pages gone, for instance, the line must speak of 5 entries read and 2
      // that could not be. With the first page zeroed it speaks of 0 entries and an unknown
      // number.
      EXPECT_EQ(Log_.Take(Format("is kept as {0}. A new {1} holds the {2} entries that could be read; {3}",
                                 Aside_.string(), File_.string(), Played.size() - lost.size(),
                                 is_counted ? Format("{0} could not", lost.size())
                                            : "0 and an unknown number more could not")),
                1);
      store.SetString("Later", "saved");
      EXPECT_TRUE(store.Flush());
    }
    // Opening the new file must log nothing more; the lines expected above were removed as they
    // were taken.
    const KeyValueStore store = Open();
    ExpectAllBut(store, lost);
    EXPECT_EQ(store.GetString("Later"), "saved");
    EXPECT_EQ(Contents(Aside_), damaged);
    EXPECT_THAT(Log_.Lines(), testing::IsEmpty());
    // Gives the next case a new file with the expected pages, and frees the name of the file set
    // aside.
    fs::remove_all(Folder_.Path());
  }
}

TEST_F(DamagedStore, InAFolderThatCannotBeWrittenIsReadAsFarAsItGoesAndLeftAsItIs) {
  Play();
  Execute("UPDATE entries SET key = NULL WHERE key = 'Checksum1'")(File_);
  const std::string damaged = Contents(File_);
  fs::permissions(File_, fs::perms(0666));
  fs::permissions(Folder_.Path(), fs::perms(0555));
  const auto try_to_read = [this] {
    if (geteuid() == 0 && setuid(Nobody) != 0) _exit(2);
    KeyValueStore store = Open();
    const bool is_read = store.GetString("UserData0") == Played.at("UserData0") && !store.HasKey("Checksum1");
    store.SetString("Later", "saved");
    // The log is checked here because the lines captured in the child never reach the parent's
    // Log_.
    _exit(is_read && !store.Flush() && Log_.Has("nothing can be saved") ? 0 : 1);
  };
  EXPECT_EXIT(try_to_read(), testing::ExitedWithCode(0), "");
  fs::permissions(Folder_.Path(), fs::perms::owner_all);
  EXPECT_EQ(Contents(File_), damaged);
  EXPECT_FALSE(fs::exists(Aside_));
}

TEST_F(DamagedStore, ACommitThatFindsTheFileDamagedWritesANewOneFromWhatItHolds) {
  Play();
  KeyValueStore store = Open();
  // Done after Open, which would otherwise have met the damage itself and replaced the file before
  // the flush.
  Overwrite(53, "\x55")(File_);
  Overwrite(27, "\xff")(File_);  // a new change counter, so that SQLite reads the header again
  store.SetString("UserData0", "new");
  EXPECT_TRUE(store.Flush());
  // Seven, because "UserData0" was changed and not added. The rows come from memory, so the new
  // value is among them.
  EXPECT_EQ(Log_.Take("A new " + File_.string() + " holds the 7 entries"), 1);
  EXPECT_TRUE(fs::exists(Aside_));

  // A further flush has to go into the new file, not to the one set aside.
  store.SetString("UserData1", "newer");
  EXPECT_TRUE(store.Flush());
  const KeyValueStore reopened = Open();
  StoreFile::Entries expected = Played;
  expected["UserData0"] = "new";
  expected["UserData1"] = "newer";
  for (const auto& [key, value] : expected) EXPECT_EQ(reopened.GetString(key), value) << key;
  EXPECT_THAT(Log_.Lines(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
