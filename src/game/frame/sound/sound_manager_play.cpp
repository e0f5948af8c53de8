// Starting, stopping and steering the service's channels.

#include "game/frame/sound/sound_manager.h"

namespace game {
namespace {

// The volume factor over distance divided by the source's maximum distance.

/// The spatializer attenuates by itself.
const engine::Curve& DistanceVolumeCurveForSpatializer() {
  // The curve runs from 1 to 1, so distance takes nothing off here and the loss is not applied
  // twice.
  static const auto curve = engine::Curve::Linear(0, 1, 1, 1);
  return curve;
}

const engine::Curve& DistanceVolumeCurveForNormal() {
  // Falls from full volume at a tenth of the maximum distance to silence at the maximum. With a
  // maximum of 20, the drop begins at 2 and ends at 20.
  static const auto curve = engine::Curve::EaseInOut(0.1f, 1, 1, 0);
  return curve;
}

}  // namespace

SoundManager::Handle SoundManager::Play3D(std::string_view id, Vector3 position, Quaternion rotation,
                                          float volume, bool is_loop, float fade_in_time,
                                          const CallbackOnPlaying& callback_on_playing) {
  // The position, the rotation and the callback go unused on this path, so a caller must not count
  // on the callback being run.
  if (IsConvert3DTo2DMode_) return PlayDelayed2D(id, 0, volume, is_loop, fade_in_time);
  Channel* const channel = FindFreeChannel();
  const ResourceData* const resource = FindResource(id);
  // The channel search has already moved the rotation on, even when the id proves unknown, but the
  // channel itself is still untouched here.
  if (!channel || !resource) return nullptr;

  // Must come before Play(): it gives the source its clip, output group and starting volume, which
  // is 0 for a fade-in, so that the sound does not open at full volume.
  SetupChannel(*channel, *resource, true, fade_in_time > 0, volume);
  engine::AudioSource& source = *channel->Source;
  source.Owner().SetPositionAndRotation(position, rotation);
  source.SetLoop(is_loop);
  source.Play();
  // Runs before the fade-in is set up and before a global pause takes hold. With a fade-in, a
  // volume that the callback sets on the source is overwritten.
  if (callback_on_playing) callback_on_playing(*resource->SOData, source);
  return FinishPlay(*channel, volume, fade_in_time);
}

SoundManager::Handle SoundManager::Play2D(std::string_view id, float volume, bool is_loop,
                                          float fade_in_time) {
  return PlayDelayed2D(id, 0, volume, is_loop, fade_in_time);
}

SoundManager::Handle SoundManager::PlayDelayed2D(std::string_view id, float delay_time, float volume,
                                                 bool is_loop, float fade_in_time) {
  Channel* const channel = FindFreeChannel();
  const ResourceData* const resource = FindResource(id);
  if (!channel || !resource) return nullptr;

  // Scaled before both uses below, so the starting volume and the fade's target agree: 0.8 at a
  // scale of 0.5 fades in to 0.4. Sounds that were asked for as 2D are scaled as well.
  if (IsConvert3DTo2DMode_) volume *= VolumeScaleOnConvert2D_;
  SetupChannel(*channel, *resource, false, fade_in_time > 0, volume);
  engine::AudioSource& source = *channel->Source;
  // Clears the place that an earlier 3D sound may have left on this channel's object.
  source.Owner().SetPositionAndRotation({}, {});
  source.SetLoop(is_loop);
  source.PlayDelayed(delay_time);
  return FinishPlay(*channel, volume, fade_in_time);
}

/// In rotation, so that a channel whose sound has just ended is the last to be used again.
SoundManager::Channel* SoundManager::FindFreeChannel() {
  // Counting from 1 up to the size tries the last used channel at the very end: with four channels
  // and a last index of 2, the order is 3, 0, 1, 2. An empty pool skips the loop, so the remainder
  // by zero is never reached.
  for (size_t step = 1; step <= Channels_.size(); ++step) {
    const size_t index = (LastFreeChannelIndex_ + step) % Channels_.size();
    if (!Channels_[index].Source || Channels_[index].IsBusy()) continue;
    LastFreeChannelIndex_ = index;
    return &Channels_[index];
  }
  return nullptr;
}

void SoundManager::SetupChannel(Channel& channel, const ResourceData& resource, bool is_3d, bool is_fade_in,
                                float volume) {
  const SoundResourceSO::Data& row = *resource.SOData;
  // Dereferenced without a test because FindResource answers null for a row with no group, and
  // both callers give up on that null before they get here.
  const GroupParam& param = *FindParam(row.Group);
  channel.Reset();
  channel.Group = row.Group;
  channel.FunctionType = row.FunctionType;
  channel.ResourceId = resource.ResourceId;
  channel.Source->SetClip(row.AudioClip);
  channel.Source->SetOutputGroup(param.CurrentAudioMixerGroup);
  // A 3D sound whose group does without the spatializer still gets the 3D rate; the falling curve
  // set below then supplies its loss over distance.
  channel.SetSpatialization(is_3d && param.UseSpatializer, is_3d ? DefaultSpatializeRate : 0);
  if (is_3d)
    channel.Source->SetCustomRolloff(param.UseSpatializer ? DistanceVolumeCurveForSpatializer()
                                                          : DistanceVolumeCurveForNormal());
  channel.SetVolume(is_fade_in ? 0 : volume);
}

SoundManager::Handle SoundManager::FinishPlay(Channel& channel, float volume, float fade_in_time) {
  // The sequence is kept in the channel it belongs to. The test matches the one that made
  // SetupChannel start at 0, so a sound that starts silent is also raised again.
  if (fade_in_time > 0) channel.FadeIn = Run(CoFadeIn(channel.Handle, volume, fade_in_time));
  // Comes after the source has been started, so that a sound begun during a pause is held at once.
  // Its handle is answered all the same.
  if (IsPauseAllSounds_) channel.SetPause(true);
  return channel.Handle;
}

engine::Sequence SoundManager::CoFadeIn(Handle handle, float target, float fade_in_time) {
  // Rises in a straight line from 0: for a target of 0.8 over 2 seconds, the volume is 0.2 after
  // 0.5 seconds. The channel is looked up from the handle at each step.
  for (float elapsed = 0; elapsed < fade_in_time; elapsed += Time::Delta()) {
    SetVolume(handle, elapsed / fade_in_time * target);
    co_await engine::NextFrame();
  }
  // The loop ends without ever setting the full ratio of 1, so this lands exactly on the target.
  SetVolume(handle, target);
}

void SoundManager::OnUpdate() {
  // Only fade-outs advance here; each fade-in runs as its own sequence.
  for (Channel& channel : Channels_) channel.UpdateFadeOut();
}

void SoundManager::Stop(Handle handle, float fade_time) {
  // IsPlaying is false for a null handle, so ChannelOf cannot answer null here.
  if (IsPlaying(handle)) ChannelOf(handle)->Stop(fade_time);
}

void SoundManager::StopAllSounds(float fade_time) {
  for (Channel& channel : Channels_) channel.Stop(fade_time);
}

void SoundManager::SetPauseAllSounds(bool is_pause) {
  // Without channels the request is dropped and the flag keeps its value.
  if (Channels_.empty()) return;
  for (Channel& channel : Channels_) channel.SetPause(is_pause);
  // FinishPlay reads this to hold the sounds that start later.
  IsPauseAllSounds_ = is_pause;
}

bool SoundManager::IsPlaying(Handle handle) const {
  return handle && Channels_.at(static_cast<size_t>(handle.Index)).IsBusy();
}

Const::SoundFunctionType SoundManager::GetSoundFunctionType(Handle handle) const {
  return handle ? Channels_.at(static_cast<size_t>(handle.Index)).FunctionType
                : Const::SoundFunctionType::None;
}

void SoundManager::SetVolume(Handle handle, float volume) {
  if (Channel* const channel = ChannelOf(handle)) channel->SetVolume(volume);
}

void SoundManager::SetTransform(Handle handle, const Object& transform) {
  const Channel* const channel = ChannelOf(handle);
  // Copies the place once; a sound that is to follow a moving object needs this call again after
  // each move.
  if (channel && channel->Source)
    channel->Source->Owner().SetPositionAndRotation(transform.Position(), transform.Rotation());
}

void SoundManager::SetConvert3DTo2DMode(float volume_scale) {
  VolumeScaleOnConvert2D_ = volume_scale;
  IsConvert3DTo2DMode_ = true;
  for (Channel& channel : Channels_) {
    if (!channel.Source || !channel.IsBusy()) continue;
    channel.SetSpatialization(false, 0);
    // Scales what is playing from its present volume, so 0.8 at a scale of 0.5 becomes 0.4. Later
    // sounds get their scale in PlayDelayed2D.
    channel.Source->SetVolume(channel.Source->Volume() * volume_scale);
  }
}

}  // namespace game
