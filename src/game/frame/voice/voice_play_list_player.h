#pragma once

#include <memory>

#include "game/frame/prelude.h"
#include "game/frame/voice/partner_voice.h"
#include "game/frame/voice/voice_play_list_so.h"

namespace game {

/// Says one voice play list at a time, on game time. No stop cuts the line that is being said.
class VoicePlayListPlayer : public engine::Component {
 public:
  using PlayList = std::shared_ptr<const VoicePlayListSO>;

  static void Describe(engine::Fields<VoicePlayListPlayer>& fields);

  /// A line that is due at once starts inside the call.
  void Play(PlayList play_list);
  void Stop();
  /// Only when that list is the current one.
  void Stop(const PlayList& play_list);
  /// The list goes on with its next entry.
  void StopCurrentRequests() { CoPlayRequest_.Stop(); }
  /// True through an entry's lines and the waits before them; false between entries.
  bool IsPlaying() const { return CoPlayRequest_.IsRunning(); }

 private:
  void OnDestroy() override { Stop(); }

  engine::Sequence PlayData(PlayList play_list);
  engine::Sequence PlayRequests(VoicePlayListSO::RequestList requests);

  Ref<PartnerVoice> VocalizationController_;
  bool DebugEnabled_ = false;  // for an inspector; play does not read it
  PlayList CurrentPlayListSO_;
  engine::SequenceHandle CoPlayData_;
  engine::SequenceHandle CoPlayRequest_;
};

}  // namespace game
