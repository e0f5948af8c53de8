/*
 * Moves the saved records between memory and the key/value store. On the way out a record is
 * serialized, encrypted and turned into base64 text, and on the way in the steps run backwards; a
 * slot's text also has a hash stored beside it. Loading, saving and clearing run inside Attempt,
 * which turns an exception into a log entry and a false result. OnCreate loads the system record,
 * LoadUserData can then make a slot current, and SaveUserData works on that slot.
 */
#include "game/frame/save/save_data_manager.h"

#include <stdexcept>

#include "engine/storage/cipher.h"
#include "engine/storage/key_value_store.h"
#include "game/frame/framework.h"
#include "game/frame/save/format/record_format.h"

namespace game {
namespace {

constexpr std::string_view UnsupportedMessage = "この機能はOculusVRのみ対応しています";

engine::KeyValueStore& Store() { return engine::Global<engine::KeyValueStore>(); }

// Also guards the slot arrays: LoadUserData and ClearUserData make a key before they index by
// slot. Slot 2 with KeyUserData gives "UserData2"; slots -1 and 3 throw.
std::string SlotKey(const char* prefix, int32_t slot) {
  if (slot < 0 || slot >= SaveDataManager::UserSlotCount) {
    throw std::out_of_range(engine::Format("There is no save slot {0}", slot));
  }
  return prefix + std::to_string(slot);
}

/// Makes the system record durable, together with whatever was set before it.
void StoreAndFlush(std::string system_text) {
  Store().SetString(SaveDataManager::KeySystemData, std::move(system_text));
  if (!Store().Flush()) throw std::runtime_error("The saved data could not be written");
}

// Undoes nothing, so an operation must leave its changes to memory until after the steps that can
// throw.
template <class Operation>
bool Attempt(Operation operation) {
  try {
    operation();
    return true;
  } catch (const std::exception& error) {
    Log::Write(engine::LogType::Exception, error.what());
    return false;
  }
}

}  // namespace

void SaveDataManager::Describe(engine::Fields<SaveDataManager>& fields) {
  fields.Add("IV", &SaveDataManager::IV_).Required().Note("16 bytes");
  fields.Add("Key", &SaveDataManager::Key_).Required().Note("16 bytes");
  fields.OnRead<&SaveDataManager::CheckKey>();
}

// The cipher is the judge of a key. With one that it refuses, no save can be read or written.
void SaveDataManager::CheckKey(const engine::Node& node, engine::Reader& /*reader*/) const {
  try {
    // The result is dropped; what matters is whether the cipher throws.
    engine::Encrypt({}, {Key_, IV_});
  } catch (const std::runtime_error& error) {
    node.Error(error.what());
  }
}

void SaveDataManager::OnCreate() {
  SingletonComponent::OnCreate();
  LoadSystemData();
  IsInitialized_ = true;
}

template <class Record>
std::string SaveDataManager::Encode(const Record& record) const {
  return engine::ToBase64(engine::Encrypt(save_format::Serialize(record), {Key_, IV_}));
}

template <class Record>
Record SaveDataManager::Decode(const std::string& text) const {
  return save_format::Deserialize<Record>(engine::Decrypt(engine::FromBase64(text), {Key_, IV_}));
}

UserData* SaveDataManager::GetUserData() {
  if (CurrentSlotIndex_ == NoSlot) return nullptr;
  std::optional<UserData>& record = UserDataSlots_[CurrentSlotIndex_];
  return record ? &*record : &record.emplace();
}

bool SaveDataManager::LoadSystemData() {
  const bool is_loaded = Attempt([this] {
    const bool is_stored = Store().HasKey(KeySystemData);
    // Without a stored record the defaults count as a successful load. If Decode throws,
    // SystemData_ keeps its former value.
    SystemData_ = is_stored ? Decode<SystemData>(Store().GetString(KeySystemData)) : SystemData();
  });
  MendSummaries();
  return is_loaded;
}

// Two mismatches are mended: a summary without a stored slot is cleared, and a stored slot without
// a valid summary gets one. Slots where both agree are left alone.
void SaveDataManager::MendSummaries() {
  bool is_mended = false;
  for (int32_t slot = 0; slot < UserSlotCount; ++slot) {
    UserMetaData& summary = SystemData_.UserMetaDataSlots[slot];
    const bool is_stored = Store().HasKey(SlotKey(KeyUserData, slot));
    if (summary.IsValid() && !is_stored) {
      summary.Clear();
      Log::Notice("Slot {0} holds no game, although the system record showed one there", slot);
      is_mended = true;
    } else if (!summary.IsValid() && is_stored) {
      std::optional<UserData> record;
      try {
        record = ReadUserData(slot);
      } catch (const std::exception&) {
        continue;  // told when the slot is chosen
      }
      // The key was found above, so `record` holds a value here.
      summary.AreaName = record->CurrentAreaInfo ? record->CurrentAreaInfo->AreaName : "";
      // The play time is lost. A second is the least that shows a game, and shows as none.
      summary.ProgressTime = 1;
      Log::Notice(
          "Slot {0} holds a game in {1} that the system record did not show; its summary is taken "
          "from the slot",
          slot, summary.AreaName.value_or(""));
      is_mended = true;
    }
  }
  if (is_mended) SaveSystemData();
}

bool SaveDataManager::SaveSystemData() {
  return Attempt([this] { StoreAndFlush(Encode(SystemData_)); });
}

std::optional<UserData> SaveDataManager::ReadUserData(int32_t slot) const {
  const std::string key = SlotKey(KeyUserData, slot);
  if (!Store().HasKey(key)) return std::nullopt;
  const std::string text = Store().GetString(key);
  // The hash covers the encoded text, just as SaveUserData made it, so a mismatch is noticed
  // before anything is decrypted.
  if (engine::Hash128(text) != Store().GetString(SlotKey(KeyChecksum, slot))) {
    throw std::runtime_error("データが壊れてしまいました。");
  }
  return Decode<UserData>(text);
}

bool SaveDataManager::LoadUserData(int32_t slot, bool set_active_slot) {
  return Attempt([&] {
    // The right side is evaluated first, so a bad slot number or an unreadable record throws
    // before the record in memory is touched.
    UserDataSlots_[slot] = ReadUserData(slot).value_or(UserData());
    if (!set_active_slot) return;

    CurrentSlotIndex_ = slot;
    if (const Ref<Framework> framework = Framework::Instance()) {
      framework->ProgressTimerReset();
      framework->ProgressTimerSetActive(true);
    }
  });
}

bool SaveDataManager::SaveUserData() {
  const UserData* const record = GetUserData();
  if (!record) return false;
  const Ref<Framework> framework = Framework::Instance();
  // UpdateMetaData resets the play-time counter, so its value is kept here to be put back if the
  // save fails. With 90.5 seconds counted, a summary of 600 becomes 690.
  const float unsaved_time = framework ? framework->ProgressTimer() : 0;

  // Every text is made before any is set, so that a failure cannot leave half a save for a later flush.
  const bool is_saved = Attempt([&] {
    SystemData system = SystemData_;
    system.UserMetaDataSlots[CurrentSlotIndex_].UpdateMetaData(*record);
    std::string system_text = Encode(system);
    std::string text = Encode(*record);
    // The hash must be taken before the next statement moves `text` away.
    Store().SetString(SlotKey(KeyChecksum, CurrentSlotIndex_), engine::Hash128(text));
    Store().SetString(SlotKey(KeyUserData, CurrentSlotIndex_), std::move(text));
    StoreAndFlush(std::move(system_text));
    // Reached after a successful flush; until then the new summary lives in the copy.
    SystemData_.UserMetaDataSlots = system.UserMetaDataSlots;
  });
  if (!is_saved && framework) framework->SetProgressTimer(unsaved_time);
  return is_saved;
}

bool SaveDataManager::ClearUserData(int32_t slot) {
  return Attempt([&] {
    const std::string keys[] = {SlotKey(KeyUserData, slot), SlotKey(KeyChecksum, slot)};
    SystemData system = SystemData_;
    system.UserMetaDataSlots[slot].Clear();
    // Encoded before the deletions, so that a failure here leaves the store untouched.
    std::string system_text = Encode(system);
    for (const std::string& key : keys) Store().DeleteKey(key);
    StoreAndFlush(std::move(system_text));
    SystemData_.UserMetaDataSlots = system.UserMetaDataSlots;
    // Ends the life of the record that GetUserData may have pointed to. If the slot is current,
    // the next GetUserData makes an empty one.
    UserDataSlots_[slot].reset();
  });
}

void SaveDataManager::ExportData() { Log::Info(UnsupportedMessage); }

bool SaveDataManager::ImportData(const std::string& /*import_path*/, const std::string& /*registry_path*/) {
  Log::Info(UnsupportedMessage);
  return false;
}

}  // namespace game
