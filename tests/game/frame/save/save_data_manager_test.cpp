/*
 * Checks the save service from a first run to a process killed in the middle of a save. Each
 * Session is one run of the game on the store in a folder, so ending one and opening another on
 * the same folder shows what really reached the disk. Tests select a slot with LoadUserData, save
 * through SaveAt and compare the slot with its summary in the system record; several damage the
 * store, the key or the disk in between.
 */
#include "game/frame/save/save_data_manager.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "engine/storage/cipher.h"
#include "engine/storage/key_value_store.h"
#include "game/frame/framework.h"
#include "game/frame/save/format/record_format.h"
#include "support/folders.h"
#include "support/full_disk.h"
#include "support/sanitizers.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace test;

/// One run of the game, with the save service alone, on the store in a folder.
struct Session : TestGame {
  // The store must be open before the components load, because SaveDataManager reads the system
  // record while it starts. The doubled braces come out of Format as single ones.
  explicit Session(const TemporaryFolder& folder, std::string_view key = "sixteen-byte-key") {
    Store().Open(folder.Path());
    Load(engine::Format("- components: [Framework, SaveDataManager: {{Key: {0}, IV: sixteen-byte-iv!}}]",
                        key));
    Saves = SaveDataManager::Instance();
  }

  // The store is one global object, so a test ends one Session, usually by closing a block, before
  // it opens the next.
  static engine::KeyValueStore& Store() { return engine::Global<engine::KeyValueStore>(); }
  UserMetaData& Summary(int32_t slot) const { return Saves->GetSystemData().UserMetaDataSlots.at(slot); }

  // A slot must be current, as GetUserData gives null otherwise. The timer is set to the seconds
  // played since the last save, which the save adds to the summary.
  bool SaveAt(const std::string& area, float seconds_played) const {
    Saves->GetUserData()->CurrentAreaInfo = {area, std::nullopt};
    Framework::Instance()->SetProgressTimer(seconds_played);
    return Saves->SaveUserData();
  }

  Ref<SaveDataManager> Saves;
};

class Saving : public testing::Test {
 protected:
  /// Leaves slot 1 in the hall, after ten seconds.
  void SaveAGame() const {
    const Session run(Folder_);
    ASSERT_TRUE(run.Saves->LoadUserData(1, true));
    ASSERT_TRUE(run.SaveAt("Hall", 10));
  }

  TemporaryFolder Folder_;
};

TEST_F(Saving, AFirstRunWritesNothingAndASlotComesBackInTheNextRun) {
  UserData saved;
  {
    Session run(Folder_);
    EXPECT_EQ(run.Saves->GetSystemData(), SystemData());
    EXPECT_FALSE(run.Saves->SaveUserData()) << "no slot is current";
    EXPECT_FALSE(run.Store().HasKey("SystemData"));

    ASSERT_TRUE(run.Saves->LoadUserData(2, true));
    // This creates the record for Hall, so its first clear is logged as a count, whereas Garden
    // has no record yet and is logged as cleared for the first time.
    run.Saves->GetUserData()->IncGameOverCount("Hall");
    run.Saves->GetUserData()->IncClearCount("Hall");
    run.Saves->GetUserData()->IncClearCount("Garden");
    EXPECT_TRUE(run.Log().Has("Hallのクリア1回目"));
    EXPECT_TRUE(run.Log().Has("Gardenを初クリア"));
    // The volume is limited to its range, and the next run finds it stored as 0.
    run.Saves->GetSystemData().SetVolume(-5, Const::SoundVolumeCategory::Voice);
    // Less than a second still gives a new save a time of 1. The next save adds the whole seconds
    // of 125.7, and 1 + 125 makes 126.
    ASSERT_TRUE(run.SaveAt("Garden", 0.4f));
    EXPECT_EQ(run.Summary(2).ProgressTime, 1);
    ASSERT_TRUE(run.SaveAt("Garden", 125.7f));
    // A successful save sets the timer back, or the same seconds would be added again by the next
    // one.
    EXPECT_EQ(Framework::Instance()->ProgressTimer(), 0);
    saved = *run.Saves->GetUserData();

    const std::string text = run.Store().GetString("UserData2");
    // The checksum covers the stored Base64 text and not the record inside it, so it can be
    // checked before decrypting.
    EXPECT_EQ(run.Store().GetString("Checksum2"), engine::Hash128(text));
    EXPECT_EQ(engine::Decrypt(engine::FromBase64(text), {"sixteen-byte-key", "sixteen-byte-iv!"}),
              save_format::Serialize(saved));
  }
  Session run(Folder_);
  EXPECT_EQ(run.Summary(2), (UserMetaData{"Garden", 126}));
  EXPECT_EQ(run.Saves->GetSystemData().CVVolume, 0);
  // With false the slot is read into UserDataSlots but does not become current, so GetUserData
  // stays null.
  ASSERT_TRUE(run.Saves->LoadUserData(2, false));
  EXPECT_EQ(run.Saves->UserDataSlots()[2], saved);
  EXPECT_EQ(run.Saves->GetUserData(), nullptr);
}

TEST_F(Saving, ADamagedSlotSelectsNothing) {
  SaveAGame();
  Session run(Folder_);
  ASSERT_TRUE(run.Saves->LoadUserData(0, true));
  Framework::Instance()->SetProgressTimer(7);

  // A slot without its checksum counts as damaged, even though its text is untouched.
  run.Store().DeleteKey("Checksum1");
  EXPECT_FALSE(run.Saves->LoadUserData(1, true));
  EXPECT_EQ(run.Log().Take("データが壊れてしまいました。"), 1);

  const std::string system_text = run.Store().GetString("SystemData");
  // The system record is valid text with a matching checksum and the right key, so what remains to
  // refuse it is the class of record inside.
  run.Store().SetString("UserData1", system_text);
  run.Store().SetString("Checksum1", engine::Hash128(system_text));
  EXPECT_FALSE(run.Saves->LoadUserData(1, true));

  for (const int32_t slot : {-1, 3}) {
    EXPECT_FALSE(run.Saves->LoadUserData(slot, true));
    EXPECT_FALSE(run.Saves->ClearUserData(slot));
  }
  // After all these failures slot 0 is still current and its play time is still running from 7.
  EXPECT_EQ(run.Saves->CurrentSlotIndex(), 0);
  EXPECT_FALSE(run.Saves->UserDataSlots()[1]);
  EXPECT_EQ(Framework::Instance()->ProgressTimer(), 7);
}

TEST_F(Saving, AnUnreadableSystemRecordGivesDefaultsAndIsOverwritten) {
  SaveAGame();
  {
    // This key has the right length, so the cipher accepts it but cannot recover the stored
    // records. The game in slot 1 is unreadable too, so no summary is restored and the defaults
    // stay complete.
    Session run(Folder_, "another-long-key");
    EXPECT_TRUE(run.Saves->IsInitialized());
    EXPECT_EQ(run.Saves->GetSystemData(), SystemData());
    EXPECT_TRUE(run.Saves->SaveSystemData());
  }
  EXPECT_TRUE(Session(Folder_, "another-long-key").Saves->LoadSystemData());
}

TEST_F(Saving, SummariesFollowWhatTheSlotsHoldWhenTheStoreHasLostOneOrTheOther) {
  SaveAGame();
  {
    Session run(Folder_);
    ASSERT_TRUE(run.Saves->LoadUserData(0, true));
    ASSERT_TRUE(run.SaveAt("Garden", 30));
    run.Saves->GetSystemData().BGMVolume = 40;
    ASSERT_TRUE(run.Saves->SaveSystemData());
    std::string text = run.Store().GetString("SystemData");
    // Four characters from the Base64 alphabet are exchanged, so the text keeps its length and
    // still decodes, but to other bytes. The comparison makes sure that something changes even if
    // AAAA stood there.
    text.replace(1000, 4, text.substr(1000, 4) == "AAAA" ? "BBBB" : "AAAA");
    run.Store().SetString("SystemData", text);
    // The text was changed directly in the store, so it has to be flushed here to reach the next
    // run.
    ASSERT_TRUE(run.Store().Flush());
  }
  {
    Session run(Folder_);
    EXPECT_EQ(run.Saves->GetSystemData().BGMVolume, 100) << "all but the summaries stays at its default";
    // The area comes from the slot itself, but the play time was kept in the lost system record,
    // so it starts again at 1 in place of 30.
    EXPECT_EQ(run.Summary(0), (UserMetaData{"Garden", 1}));
    EXPECT_EQ(run.Summary(1), (UserMetaData{"Hall", 1}));
    EXPECT_FALSE(run.Summary(2).IsValid());
    EXPECT_EQ(run.Log().Take("holds a game in"), 2);
    EXPECT_TRUE(run.Saves->LoadSystemData()) << "the mended record is stored";

    ASSERT_TRUE(run.Saves->LoadUserData(1, true));
    // The 20 seconds are added to the restored time of 1, which gives the 21 expected in the next
    // run.
    ASSERT_TRUE(run.SaveAt("Gallery", 20));
    run.Store().DeleteKey("UserData0");
    ASSERT_TRUE(run.Store().Flush());
  }
  Session run(Folder_);
  EXPECT_EQ(run.Summary(1), (UserMetaData{"Gallery", 21}));
  EXPECT_FALSE(run.Summary(0).IsValid());
  EXPECT_EQ(run.Log().Take("Slot 0 holds no game"), 1);
  EXPECT_THAT(run.Log().Complaints(), testing::IsEmpty());
}

TEST_F(Saving, AKeyOfTheWrongLengthFailsAndHarmsNothing) {
  SaveAGame();
  // One key has 5 bytes and the other 17, so neither side of the required 16 is let through.
  for (const char* key : {"short", "seventeen-bytes-k"}) {
    Session run(Folder_, key);
    EXPECT_EQ(run.Log().Take("Inline1:1: The cipher's key and IV must be 16 bytes each"), 1)
        << "told on reading";
    EXPECT_FALSE(run.Saves->LoadUserData(1, true));
    EXPECT_FALSE(run.Saves->ClearUserData(1));
    // An empty slot can be selected without decrypting anything, so it is the save that fails.
    ASSERT_TRUE(run.Saves->LoadUserData(0, true));
    EXPECT_FALSE(run.Saves->SaveUserData());
    EXPECT_TRUE(run.Store().Flush());
  }
  Session run(Folder_);
  // The failed saves to slot 0 must not have left a checksum without its data.
  EXPECT_FALSE(run.Store().HasKey("Checksum0"));
  ASSERT_TRUE(run.Saves->LoadUserData(1, true));
  EXPECT_EQ(run.Saves->GetUserData()->CurrentAreaInfo->AreaName, "Hall");
}

TEST_F(Saving, AFullDiskAnswersFalseAndLosesNeitherTheSaveNorThePlayTime) {
  SaveAGame();
  {
    Session run(Folder_);
    ASSERT_TRUE(run.Saves->LoadUserData(1, true));
    bool has_any_succeeded = true;
    {
      const FullDisk disk;
      // Each call should answer false, so the chain runs through all three; a success would end it
      // early and fail the test anyway.
      has_any_succeeded =
          run.SaveAt("Garden", 50) || run.Saves->ClearUserData(1) || run.Saves->SaveSystemData();
    }
    EXPECT_FALSE(has_any_succeeded);
    // The seconds stay on the timer because no save has recorded them.
    EXPECT_EQ(Framework::Instance()->ProgressTimer(), 50);
    // This save works again, and it must not carry the summary of the failed one: the next run
    // still expects Hall with 10 seconds, not Garden.
    EXPECT_TRUE(run.Saves->SaveSystemData());
  }
  Session run(Folder_);
  EXPECT_EQ(run.Summary(1), (UserMetaData{"Hall", 10}));
  ASSERT_TRUE(run.Saves->LoadUserData(1, true));
  EXPECT_EQ(run.Saves->GetUserData()->CurrentAreaInfo->AreaName, "Hall");
}

TEST_F(Saving, ClearingTheCurrentSlotKeepsItCurrentButEmpty) {
  SaveAGame();
  {
    Session run(Folder_);
    ASSERT_TRUE(run.Saves->LoadUserData(1, true));
    ASSERT_TRUE(run.Saves->ClearUserData(1));
    // The slot can be played on at once, with a fresh record in memory, although its entries are
    // gone from the store.
    EXPECT_EQ(*run.Saves->GetUserData(), UserData());
  }
  Session run(Folder_);
  EXPECT_FALSE(run.Summary(1).IsValid());
  EXPECT_FALSE(run.Store().HasKey("UserData1") || run.Store().HasKey("Checksum1"));
}

TEST_F(Saving, PlayTimeAndCountsSaturate) {
  Session run(Folder_);
  ASSERT_TRUE(run.Saves->LoadUserData(0, true));
  // Each case gives the stored time, the seconds played and the new total. Negative and NaN times
  // add nothing, a total of 0 is raised to 1, and sums beyond the range stop at INT64_MAX.
  const std::tuple<int64_t, float, int64_t> cases[] = {
      {5, -3, 5}, {5, NAN, 5}, {0, NAN, 1}, {0, engine::Infinity, INT64_MAX}, {INT64_MAX - 1, 60, INT64_MAX}};
  for (const auto& [before, played, after] : cases) {
    run.Summary(0).ProgressTime = before;
    ASSERT_TRUE(run.SaveAt("Hall", played));
    EXPECT_EQ(run.Summary(0).ProgressTime, after) << before << " + " << played;
  }

  UserData slot;
  slot.AreaRecords = {{"Hall", {INT32_MAX, INT32_MAX}}};
  const UserData full = slot;
  slot.IncClearCount("Hall");
  slot.IncGameOverCount("Hall");
  EXPECT_EQ(slot, full);
}

/// Saves until it is killed. Each save shows its number in the slot, and twice in the system record.
[[noreturn]] void SaveForEver(const TemporaryFolder& folder, int report_pipe) {
  const Session run(folder);
  // _exit ends the forked child without running the exit handlers and destructors that it
  // inherited from the test process.
  if (!run.Saves->LoadUserData(0, true)) _exit(1);
  for (UserData& slot = *run.Saves->GetUserData();;) {
    // LoopCount is at this point the number of the last finished save. Reporting it before the
    // next one starts means that a kill between a save and its report leaves the store one ahead
    // of the pipe.
    if (write(report_pipe, &slot.LoopCount, sizeof slot.LoopCount) < 0) _exit(1);
    // The number is stored as the area name, and since each save adds one second, the play time in
    // the summary equals it as well.
    if (!run.SaveAt(std::to_string(++slot.LoopCount), 1)) _exit(1);
  }
}

/// Answers the number of the last save that the process had completed, as far as it could say.
int32_t KillWhileSaving(const TemporaryFolder& folder, std::chrono::microseconds delay) {
  int reports[2];
  if (pipe(reports) != 0) throw std::runtime_error("no pipe");
  const pid_t saver = fork();
  if (saver < 0) throw std::runtime_error("no process");
  if (saver == 0) SaveForEver(folder, reports[1]);
  // The parent has to give up its own writing end, or the last loop would wait for ever for the
  // end of the pipe after the saver is gone.
  close(reports[1]);

  int32_t completed = -1;
  // The first report arrives once the slot is loaded, so the delay falls into the saving and not
  // into the start of the process. If the saver ends before that, the read finds no data and the
  // number stays -1.
  if (read(reports[0], &completed, sizeof completed) > 0) std::this_thread::sleep_for(delay);
  kill(saver, SIGKILL);
  int status = 0;
  // Once the saver has been waited for, no more reports can come, and those left in the pipe are
  // drained to find the last.
  waitpid(saver, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "a load or a save failed";
  while (read(reports[0], &completed, sizeof completed) > 0) continue;
  close(reports[0]);
  return completed;
}

TEST_F(Saving, AProcessKilledAtAnyMomentLeavesTheOldStateOrTheNew) {
  // The fixed seed gives the same delays in each run of the test, though the moment they hit still
  // varies.
  std::mt19937 random(1);
  int32_t number = 0;
  for (int round = 0; round < (IsSanitized ? 60 : 300); ++round) {
    const int32_t completed =
        KillWhileSaving(Folder_, std::chrono::microseconds(random() % (IsSanitized ? 100'000 : 10'000)));
    Session run(Folder_);
    ASSERT_TRUE(run.Saves->LoadUserData(0, true));
    number = run.Saves->GetUserData()->LoopCount;
    // The folder is kept between rounds, so the number goes on rising. One more than reported is
    // right too, since the kill may come after a save and before its report.
    ASSERT_THAT(number, testing::AnyOf(completed, completed + 1));
    // The slot and its summary are separate entries, and both must come from the same save. Before
    // the first save the number is 0, and the summary is empty.
    ASSERT_EQ(run.Summary(0), (UserMetaData{number > 0 ? std::to_string(number) : "", number}));
  }
  // Without this the test would also pass if each process had been killed before its first save
  // was done.
  EXPECT_GT(number, 0);
}

}  // namespace
}  // namespace game
