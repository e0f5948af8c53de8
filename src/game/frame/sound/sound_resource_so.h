#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/lip_sync_data.h"
#include "game/frame/sound/sound_enums.h"
#include "game/frame/tables/so_dictionary.h"

namespace game {

/// One sound of a table.
struct SoundResourceData {
  static void Describe(engine::Fields<SoundResourceData>& fields);

  std::string Id;
  Const::SoundGroup Group = Const::SoundGroup::BGM;
  Const::SoundFunctionType FunctionType = Const::SoundFunctionType::None;
  std::shared_ptr<engine::AudioClip> AudioClip;
  std::shared_ptr<engine::LipSyncData> LipSyncData;  ///< For PhonemeLipSync; may be null.
};

/// A table of sounds by id.
class SoundResourceSO : public SODictionary<SoundResourceData> {
 public:
  using Data = SoundResourceData;

  /// Every distinct id once.
  std::vector<std::string> GetIdList() const;

 private:
  std::string GetId(const Data& row) const override { return row.Id; }
};

}  // namespace game
