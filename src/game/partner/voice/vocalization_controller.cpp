/*
 * Hands a line to the sound agent, which calls back with the sound row and its audio source so
 * that the phoneme or the random mouth can be chosen. The update polls the agent and ends the line
 * once it has fallen silent. A line that is cut ends through the same method as one that runs out,
 * so its callback is run either way.
 */
#include "game/partner/voice/vocalization_controller.h"

#include <utility>

namespace game {

using Const::SoundFunctionType;

void VocalizationController::Describe(engine::Fields<VocalizationController>& fields) {
  fields.Add("_SoundAgent", &VocalizationController::SoundAgent_).Note("the partner sets it");
  fields.Add("_PhonemeLipSync", &VocalizationController::PhonemeLipSync_).Note("the partner sets it");
  fields.Add("_LipSyncHelper", &VocalizationController::LipSyncHelper_);
}

void VocalizationController::PlayVoice(std::string_view voice_id, float volume,
                                       engine::Callback<> on_finished) {
  // Has to come before the new callback is stored, or ending the old line would run the new line's
  // callback.
  if (IsVoicePlaying_) CutLine();
  OnFinished_ = std::move(on_finished);
  IsVoicePlaying_ = true;
  // Without an agent nothing plays, and the next update ends the line and runs its callback.
  if (SoundAgent_)
    SoundAgent_->Play3D(voice_id, std::bind_front(&VocalizationController::PlayLipSync, this), volume);
}

void VocalizationController::StopVoice() {
  // Comes before the cut, whose callback may start a line that needs the mouth.
  StopRandomLipSync();
  CutLine();
}

void VocalizationController::OnUpdate() {
  if (!IsVoicePlaying_ || IsPlaying()) return;
  // The mouth first: the callback may start the next line.
  StopRandomLipSync();
  EndLine();
}

// Leaves the random mouth running, for a line that follows at once.
void VocalizationController::CutLine() {
  if (PhonemeLipSync_) PhonemeLipSync_->Stop(true);
  if (SoundAgent_) SoundAgent_->Stop(0);
  if (IsVoicePlaying_) EndLine();
}

void VocalizationController::EndLine() {
  IsVoicePlaying_ = false;
  // The flag is down and the callback moved out before it is called, so it may call PlayVoice
  // without cutting its own line or losing the new callback.
  std::exchange(OnFinished_, nullptr)();
}

void VocalizationController::PlayLipSync(const SoundResourceData& data, engine::AudioSource& source) {
  if (data.FunctionType != SoundFunctionType::PhonemeLipSync) return PlayRandomLipSync(data.FunctionType);
  if (!data.LipSyncData || !PhonemeLipSync_) return;
  PhonemeLipSync_->SetAudioSource(source);
  // The lip data is stretched to the clip: 2 s of data for a 2.5 s clip becomes 2.5 s.
  if (data.AudioClip && !engine::Approximately(data.LipSyncData->Length, data.AudioClip->Length()))
    data.LipSyncData->Length = data.AudioClip->Length();
  PhonemeLipSync_->Play(data.LipSyncData);
}

void VocalizationController::PlayRandomLipSync(SoundFunctionType type) {
  const bool is_small = type == SoundFunctionType::RandomLipSyncSmall;
  const bool is_wanted = is_small || type == SoundFunctionType::RandomLipSync;
  // A mouth already in the wanted state is left alone, so it runs on from one line to the next
  // without a restart.
  if (!LipSyncHelper_ || LipSyncHelper_->IsActive() == is_wanted) return;
  LipSyncHelper_->Activate(
      is_wanted, is_small ? LipSyncHelper::MotionSetType::Small : LipSyncHelper::MotionSetType::Default);
}

void VocalizationController::StopRandomLipSync() { PlayRandomLipSync(SoundFunctionType::NoLipSync); }

}  // namespace game
