/*
 * Declares the fields of a sound row, of which only the id is marked as required, and lists a
 * table's ids without repeats.
 */
#include "game/frame/sound/sound_resource_so.h"

namespace game {

void SoundResourceData::Describe(engine::Fields<SoundResourceData>& fields) {
  fields.Add("Id", &SoundResourceData::Id).Required();
  fields.Add("Group", &SoundResourceData::Group);
  fields.Add("FunctionType", &SoundResourceData::FunctionType);
  fields.Add("AudioClip", &SoundResourceData::AudioClip);
  fields.Add("LipSyncData", &SoundResourceData::LipSyncData);
}

std::vector<std::string> SoundResourceSO::GetIdList() const {
  std::vector<std::string> ids;
  for (const Data& row : List()) {
    // A repeated id is indexed at its last row, so only that row's address matches.
    if (TryGet(row.Id) == &row) ids.push_back(row.Id);
  }
  return ids;
}

}  // namespace game
