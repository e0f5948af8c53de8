#pragma once

#include <memory>
#include <string>

#include "game/frame/voice/voice_play_list_so.h"

namespace game {

/// An animation trigger of the partner, with what she says to it.
struct TriggerAndVoiceSettingSO : engine::Asset {
  static void Describe(engine::Fields<TriggerAndVoiceSettingSO>& fields) {
    fields.Add("TriggerName", &TriggerAndVoiceSettingSO::TriggerName);
    fields.Add("VoiceDelayTime", &TriggerAndVoiceSettingSO::VoiceDelayTime);
    fields.Add("VoiceId", &TriggerAndVoiceSettingSO::VoiceId);
    fields.Add("VoicePlayList", &TriggerAndVoiceSettingSO::VoicePlayList);
    fields.Add("Description", &TriggerAndVoiceSettingSO::Description);
  }

  /// The list, else the single line, else null. The single line's list is new at every call: keep it to stop
  /// it.
  std::shared_ptr<VoicePlayListSO> EffectiveVoicePlayList() const {
    return VoicePlayList || VoiceId.empty() ? VoicePlayList
                                            : VoicePlayListSO::CreatePlayListSO(VoiceId, VoiceDelayTime);
  }

  std::string TriggerName;
  float VoiceDelayTime = 0;  ///< Seconds before VoiceId.
  std::string VoiceId;
  std::shared_ptr<VoicePlayListSO> VoicePlayList;
  std::string Description;  ///< A note for authors.
};

}  // namespace game
