#pragma once

#include "game/frame/singleton_component.h"
#include "game/frame/trophies/trophy_setting_so.h"

namespace game {

struct TrophyProgress;

/// Matches the events that level logic reports against the trophy table, keeps the progress in the system
/// record, and unlocks the achievements.
class TrophyManager : public SingletonComponent<TrophyManager> {
 public:
  using Rows = std::vector<TrophySettingSO::Data>;

  /// An event.
  struct TrophyCommandData {
    TrophyType Type = TrophyType::AreaClear;
    std::string ConditionId;
  };

  static void Describe(engine::Fields<TrophyManager>& fields);

  /// The trophy's record in the system record; null before its first event.
  static TrophyProgress* FindProgress(const std::string& trophy_id);

  /// Stores the system record, once, if anything changed.
  void UpdateTrophyProgress(const TrophyCommandData& trophy_data);

  Rows GetTrophyList() const { return TrophySettingSODataList_.value_or(Rows()); }
  /// The rows that the event counts for. With `is_recursive` each is followed by the rows that count it.
  Rows GetTrophyListByConditionId(TrophyType trophy_type, std::string_view condition_id,
                                  bool is_recursive) const;

 private:
  enum class Outcome { Unchanged, Advanced, Completed, Failed };

  void OnCreate() override;

  /// Never answers Completed.
  Outcome UpdateByType(TrophyType type, const std::string& condition_id);
  static Outcome InternalUpdateTrophyProgress(const TrophySettingSO::Data& trophy,
                                              const std::string& condition_id);
  void CollectMatches(TrophyType type, std::string_view condition_id, bool is_recursive,
                      std::vector<const TrophySettingSO::Data*>& found) const;

  std::shared_ptr<TrophySettingSO> TrophySettingSO_;
  std::optional<Rows> TrophySettingSODataList_;  // none when the table is missing
};

}  // namespace game
