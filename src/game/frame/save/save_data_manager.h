#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/frame/save/system_data.h"
#include "game/frame/save/user_data.h"
#include "game/frame/singleton_component.h"

namespace game {

/// Owns the saved records for the whole run, and moves them to and from the key/value store.
///
/// No error leaves it: an operation that fails logs why and answers false, with both the stored values and
/// the records in memory as they were.
class SaveDataManager : public SingletonComponent<SaveDataManager> {
 public:
  static constexpr int32_t UserSlotCount = 3;
  static constexpr int32_t NoSlot = -1;

  static constexpr const char* KeySystemData = "SystemData";
  // Each is followed by the slot's number.
  static constexpr const char* KeyUserData = "UserData";
  static constexpr const char* KeyChecksum = "Checksum";

  static void Describe(engine::Fields<SaveDataManager>& fields);

  /// The current slot's record; null, with no message, when there is no service or no current slot.
  static UserData* CurrentUserData() { return IsExists() ? Instance()->GetUserData() : nullptr; }

  /// True once it has tried to load the system record, whether or not that worked.
  bool IsInitialized() const { return IsInitialized_; }

  SystemData& GetSystemData() { return SystemData_; }
  /// The current slot's record, made empty if the slot holds none; null while no slot is current.
  UserData* GetUserData();
  /// A slot holds none until it is loaded or first used, and again once it is cleared.
  const std::array<std::optional<UserData>, UserSlotCount>& UserDataSlots() const { return UserDataSlots_; }
  int32_t CurrentSlotIndex() const { return CurrentSlotIndex_; }
  void ResetCurrentSlotIndex() { CurrentSlotIndex_ = NoSlot; }

  /// Where a damaged store has left a slot's summary telling other than what the slot holds, the summary is
  /// mended from the slot and stored again.
  bool LoadSystemData();
  bool SaveSystemData();

  /// A slot that was never stored gives an empty record. Making it current restarts the play-time counter.
  bool LoadUserData(int32_t slot, bool set_active_slot);
  /// Stores the current slot, its checksum, and the system record with the slot's new summary, all together.
  bool SaveUserData();
  /// Deletes the slot and its summary. A current slot stays current.
  bool ClearUserData(int32_t slot);

  // Without function on this platform.
  void ExportData();
  bool ImportData(const std::string& import_path, const std::string& registry_path);

 private:
  void OnCreate() override;
  void CheckKey(const engine::Node& node, engine::Reader& reader) const;

  void MendSummaries();
  /// None when the slot has no stored record. Throws when the record cannot be read.
  std::optional<UserData> ReadUserData(int32_t slot) const;

  // These throw when they fail.
  template <class Record>
  std::string Encode(const Record& record) const;
  template <class Record>
  Record Decode(const std::string& text) const;

  bool IsInitialized_ = false;
  SystemData SystemData_;
  std::array<std::optional<UserData>, UserSlotCount> UserDataSlots_;
  int32_t CurrentSlotIndex_ = NoSlot;
  std::string IV_;
  std::string Key_;
};

}  // namespace game
