#pragma once

#include <string_view>

#include "engine/audio/phoneme_lip_sync.h"
#include "game/frame/sound/sound_agent.h"
#include "game/frame/voice/partner_voice.h"
#include "game/partner/voice/lip_sync_helper.h"

namespace game {

/// Says the partner's lines, one at a time, and moves her mouth as the line's sound row asks.
class VocalizationController : public engine::Component, public PartnerVoice {
 public:
  static void Describe(engine::Fields<VocalizationController>& fields);

  void PlayVoice(std::string_view voice_id, float volume, engine::Callback<> on_finished) override;
  /// Cuts the line, and lets the mouth close.
  void StopVoice();
  /// True while held paused too.
  bool IsPlaying() const { return SoundAgent_ && SoundAgent_->IsPlaying(); }

  void SetSoundAgent(Ref<SoundAgent> agent) { SoundAgent_ = agent; }
  void SetPhonemeLipSync(Ref<engine::PhonemeLipSync> lip_sync) { PhonemeLipSync_ = lip_sync; }

 private:
  void OnUpdate() override;
  void OnDestroy() override { StopRandomLipSync(); }

  void CutLine();
  void EndLine();
  void PlayLipSync(const SoundResourceData& data, engine::AudioSource& source);
  void PlayRandomLipSync(Const::SoundFunctionType type);
  void StopRandomLipSync();

  Ref<SoundAgent> SoundAgent_;
  Ref<engine::PhonemeLipSync> PhonemeLipSync_;
  Ref<LipSyncHelper> LipSyncHelper_;
  bool IsVoicePlaying_ = false;  // started, and its end not yet noticed
  engine::Callback<> OnFinished_;
};

}  // namespace game
