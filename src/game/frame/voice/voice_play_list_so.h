#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/frame/tables/so_list.h"

namespace game {

/// One line of a voice play list.
struct VoiceRequest {
  static void Describe(engine::Fields<VoiceRequest>& fields);

  std::string SoundId;     ///< A voice id or a group id.
  float IntervalTime = 0;  ///< Seconds after the entry's start, or after the end of the line before.
};

/// Lines that are said one after the other.
struct VoicePlayListData {
  static void Describe(engine::Fields<VoicePlayListData>& fields);

  std::string Id;       ///< Only a label.
  float StartTime = 0;  ///< Seconds from the start of the list.
  std::vector<VoiceRequest> Requests;
};

/// A script of timed lines, in ascending start time.
class VoicePlayListSO : public SOReorderableList<VoicePlayListData> {
 public:
  using Data = VoicePlayListData;
  using DataList = std::vector<Data>;
  using Request = VoiceRequest;
  using RequestList = std::vector<Request>;

  static void Describe(engine::Fields<VoicePlayListSO>& fields);

  /// A list of one line.
  static std::shared_ptr<VoicePlayListSO> CreatePlayListSO(const std::string& sound_id, float start_time);
  /// A list of one entry, with `interval_time` between its lines. Null for no ids.
  static std::shared_ptr<VoicePlayListSO> CreatePlayListSO(std::span<const std::string> sound_ids,
                                                           float interval_time, float start_time);

  const DataList& List() const override { return List_; }
  void SetList(DataList rows) override { List_ = std::move(rows); }

 private:
  DataList List_;
};

}  // namespace game
