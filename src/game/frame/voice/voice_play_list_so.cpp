/*
 * Registers the fields of a play list and builds lists in code. Both builders give the same form,
 * one entry whose requests follow the order of the ids; the single-line overload passes its id on
 * as a span of one.
 */
#include "game/frame/voice/voice_play_list_so.h"

namespace game {

void VoiceRequest::Describe(engine::Fields<VoiceRequest>& fields) {
  fields.Add("SoundId", &VoiceRequest::SoundId);
  fields.Add("IntervalTime", &VoiceRequest::IntervalTime);
  fields.Shorthand("SoundId");
}

void VoicePlayListData::Describe(engine::Fields<VoicePlayListData>& fields) {
  fields.Add("Id", &VoicePlayListData::Id);
  fields.Add("StartTime", &VoicePlayListData::StartTime);
  fields.Add("Requests", &VoicePlayListData::Requests);
}

void VoicePlayListSO::Describe(engine::Fields<VoicePlayListSO>& fields) {
  fields.Add("_List", &VoicePlayListSO::List_);
  fields.Shorthand("_List");
}

std::shared_ptr<VoicePlayListSO> VoicePlayListSO::CreatePlayListSO(const std::string& sound_id,
                                                                   float start_time) {
  return CreatePlayListSO(std::span(&sound_id, 1), 0, start_time);
}

std::shared_ptr<VoicePlayListSO> VoicePlayListSO::CreatePlayListSO(std::span<const std::string> sound_ids,
                                                                   float interval_time, float start_time) {
  // Taking the front id as the label below needs at least one id.
  if (sound_ids.empty()) return nullptr;
  Data entry{.Id = sound_ids.front(), .StartTime = start_time};
  // The first line gets no wait of its own, since start_time covers it: three ids with an interval
  // of 0.5 and a start of 2 give an entry at 2 with intervals 0, 0.5 and 0.5.
  for (const std::string& id : sound_ids)
    entry.Requests.push_back({id, entry.Requests.empty() ? 0 : interval_time});
  auto list = std::make_shared<VoicePlayListSO>();
  list->SetList({std::move(entry)});
  return list;
}

}  // namespace game
