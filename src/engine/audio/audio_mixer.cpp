/*
 * Keeps the volumes of a mixer's groups and blends its reverb between snapshots. The constructor
 * copies the asset's settings, so later changes of volume stay in this mixer. The reverb is not
 * stored but worked out on demand from From_, To_ and the time that Advance has added up.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>

namespace engine {

void AudioMixerAsset::Group::Describe(Fields<Group>& fields) {
  fields.Add("name", &Group::Name).Required();
  fields.Add("volumeParameter", &Group::VolumeParameter);
  fields.Add("reverbSend", &Group::ReverbSend).Range(0, 1);
}

void AudioMixerAsset::Snapshot::Describe(Fields<Snapshot>& fields) {
  fields.Add("name", &Snapshot::Name).Required();
  fields.Add("reverbLevel", &Snapshot::ReverbLevel).Range(0, 1);
  // These are the limits of OpenAL's reverb decay time, to which the value is finally passed.
  fields.Add("reverbDecay", &Snapshot::ReverbDecay).Range(0.1f, 20);
}

void AudioMixerAsset::Describe(Fields<AudioMixerAsset>& fields) {
  fields.Add("groups", &AudioMixerAsset::Groups).Required();
  fields.Add("snapshots", &AudioMixerAsset::Snapshots);
}

// There is at least one group, because Master and GainOf take the front without a check.
AudioMixer::AudioMixer(const AudioMixerAsset& asset)
    : Groups_(std::max<size_t>(asset.Groups.size(), 1)), Snapshots_(asset.Snapshots) {
  for (size_t i = 0; i < asset.Groups.size(); ++i) Groups_[i].Settings = asset.Groups[i];
  if (!Snapshots_.empty()) TransitionTo(Snapshots_.front().Name, 0);
}

Ref<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
  for (AudioMixerGroup& group : Groups_) {
    if (group.Settings.Name == name) return group;
  }
  return nullptr;
}

void AudioMixer::SetVolume(std::string_view parameter, float decibels) {
  for (AudioMixerGroup& group : Groups_) {
    // Groups without a parameter have an empty one, which an empty argument would match. Groups
    // that share a parameter all change.
    if (!parameter.empty() && group.Settings.VolumeParameter == parameter) group.Decibels = decibels;
  }
}

float AudioMixer::GainOf(const AudioMixerGroup* group) const {
  const AudioMixerGroup& master = Groups_.front();
  // Adding decibels multiplies the factors: a master at -6 and a group at -14 give -20, a gain of
  // 0.1. The master itself must not count twice.
  return DecibelsToGain(master.Decibels + (group && group != &master ? group->Decibels : 0));
}

void AudioMixer::TransitionTo(std::string_view snapshot_name, float seconds) {
  const auto snapshot = std::ranges::find(Snapshots_, snapshot_name, &AudioMixerAsset::Snapshot::Name);
  if (snapshot == Snapshots_.end()) return;
  // Read before the lines below replace what it is computed from, so a transition that interrupts
  // another starts without a jump.
  From_ = CurrentReverb();
  To_ = {snapshot->ReverbLevel, snapshot->ReverbDecay};
  Elapsed_ = 0;
  TransitionTime_ = seconds;
}

Reverb AudioMixer::CurrentReverb() const {
  const float share = Progress(Elapsed_, TransitionTime_);
  return {Lerp(From_.Level, To_.Level, share), Lerp(From_.DecayTime, To_.DecayTime, share)};
}

// Each 20 decibels are a factor of 10 in amplitude: 0 gives 1, and -20 gives 0.1.
float DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20); }

}  // namespace engine
