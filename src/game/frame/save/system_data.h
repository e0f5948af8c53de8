#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/frame/const.h"
#include "game/frame/save/save_data.h"

namespace game {

struct UserData;

/// What the slot screen shows of one slot.
struct UserMetaData {
  SavedString AreaName = "";
  /// Play time in whole seconds.
  std::int64_t ProgressTime = 0;

  /// Whether the slot holds a game.
  bool IsValid() const { return ProgressTime > 0; }
  void Clear() { *this = {}; }

  /// Takes the slot's position, and empties the framework's play-time counter into `ProgressTime`.
  void UpdateMetaData(const UserData& data);

  bool operator==(const UserMetaData&) const = default;
};

struct TrophyProgress {
  SavedString Id;
  /// The condition ids met so far, each once.
  std::vector<std::string> CurrentStates = {};
  bool IsCompleted = false;

  bool operator==(const TrophyProgress&) const = default;
};

/// The saved record that all slots share. The names and order of its fields are part of the stored format.
class SystemData : public SaveData {
 public:
  static constexpr std::int32_t MaxVolume = 100;

  /// A language code; none until the first start has detected one.
  SavedString Language;
  std::int32_t BGMVolume = MaxVolume;
  std::int32_t SEVolume = MaxVolume;
  std::int32_t CVVolume = MaxVolume;
  bool IsFirstPlay = true;
  /// The area id of the true end that any slot cleared last.
  SavedString RecentlyClearedTE;
  std::array<UserMetaData, 3> UserMetaDataSlots;

  /// 0 to 100; -1 for a value that is no category.
  std::int32_t GetVolume(Const::SoundVolumeCategory category) const;
  void SetVolume(std::int32_t volume, Const::SoundVolumeCategory category);

  std::vector<TrophyProgress>& TrophyProgressList() { return InternalTrophyProgressList_; }
  const std::vector<TrophyProgress>& TrophyProgressList() const { return InternalTrophyProgressList_; }

  bool operator==(const SystemData&) const = default;

 private:
  std::vector<TrophyProgress> InternalTrophyProgressList_;
};

}  // namespace game
