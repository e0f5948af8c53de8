#pragma once

#include "engine/fsm/fsm_field.h"
#include "game/frame/voice/voice_play_list_so.h"

namespace game {

/// What a request has the partner say: its play list, or else its one line after the delay, or else nothing.
inline std::shared_ptr<const VoicePlayListSO> ChooseVoice(const engine::FsmAsset<VoicePlayListSO>& play_list,
                                                          const engine::FsmString& id,
                                                          const engine::FsmFloat& delay_time) {
  if (auto lines = play_list.Value()) return lines;
  return id.Value().empty() ? nullptr : VoicePlayListSO::CreatePlayListSO(id.Value(), delay_time.Value());
}

}  // namespace game
