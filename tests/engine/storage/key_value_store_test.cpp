#include "engine/storage/key_value_store.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "support/folders.h"
#include "support/full_disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Store : public testing::Test {
 protected:
  KeyValueStore Open() const {
    KeyValueStore store;
    store.Open(Folder_.Path());
    return store;
  }

  void Save(const std::string& key, const std::string& value) const {
    KeyValueStore store = Open();
    store.SetString(key, value);
    ASSERT_TRUE(store.Flush());
  }

  test::TemporaryFolder Folder_;
  const fs::path File_ = Folder_.Path() / StoreFile::FileName;
};

TEST_F(Store, ShowsAChangeAtOnceButKeepsOnlyWhatWasFlushed) {
  const std::string odd_key = "'); DROP TABLE entries; --";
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
  const KeyValueStore store = Open();
  EXPECT_EQ(store.GetString(odd_key), odd_value);
  EXPECT_EQ(store.GetString("empty", "absent"), "");
  EXPECT_EQ(store.GetString("deleted", "absent"), "absent");
  EXPECT_FALSE(store.HasKey("unflushed"));
}

TEST_F(Store, AFullDiskLeavesTheOldValuesAndALaterFlushDoesNotReviveTheFailedOnes) {
  Save("slot", "old");
  for (const rlim_t room : {0, 20'000}) {  // fails in the journal; fails in the database
    KeyValueStore store = Open();
    store.SetString("slot", "new");
    store.SetString("large", std::string(100'000, 'x'));
    bool flushed = true;
    {
      const test::FullDisk disk(room);
      flushed = store.Flush();
    }
    EXPECT_FALSE(flushed);
    EXPECT_EQ(store.GetString("slot"), "old");
    store.SetString("later", "1");
    EXPECT_TRUE(store.Flush());
  }
  EXPECT_EQ(Open().GetString("slot"), "old");
  EXPECT_FALSE(Open().HasKey("large"));
}

TEST_F(Store, AReadOnlyFolderIsReadButNotWritten) {
  Save("slot", "old");
  fs::permissions(File_, fs::perms(0666));
  fs::permissions(Folder_.Path(), fs::perms(0555));
  const auto try_to_save = [this] {
    constexpr uid_t Nobody = 65534;
    if (geteuid() == 0 && setuid(Nobody) != 0) _exit(2);  // access rights do not bind root
    KeyValueStore store = Open();
    store.SetString("slot", "new");
    _exit(!store.Flush() && store.GetString("slot") == "old" ? 0 : 1);
  };
  EXPECT_EXIT(try_to_save(), testing::ExitedWithCode(0), "cannot be written");
  fs::permissions(Folder_.Path(), fs::perms::owner_all);
  EXPECT_EQ(Open().GetString("slot"), "old");
}

TEST_F(Store, AFileThatIsNoDatabaseIsSetAsideAndNeverOverwritten) {
  const std::string texts[] = {"the first file that is no database", "the second one"};
  for (const std::string& text : texts) {
    std::ofstream(File_) << text;
    Save("slot", text);
    EXPECT_EQ(Open().GetString("slot"), text);
  }
  std::vector<std::string> kept;
  for (const fs::path& file : fs::directory_iterator(Folder_.Path())) {
    if (file != File_) kept.push_back((std::stringstream() << std::ifstream(file).rdbuf()).str());
  }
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
    EXPECT_FALSE(second.Flush());
  }
  EXPECT_EQ(Open().GetString("slot"), "first");
}

}  // namespace
}  // namespace engine
