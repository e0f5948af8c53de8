#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/scene/fields.h"

namespace engine {

/// A mixer as content describes it. The first group is the master; the first snapshot holds at the start.
struct AudioMixerAsset : Asset {
  struct Group {
    static void Describe(Fields<Group>& fields);

    std::string Name;
    std::string VolumeParameter;  ///< The name under which its volume is exposed.
    float ReverbSend = 0;
  };

  struct Snapshot {
    static void Describe(Fields<Snapshot>& fields);

    std::string Name;
    float ReverbLevel = 0;
    float ReverbDecay = 1;  ///< Seconds.
  };

  static void Describe(Fields<AudioMixerAsset>& fields);

  std::vector<Group> Groups;
  std::vector<Snapshot> Snapshots;
};

/// What a source plays into.
struct AudioMixerGroup : Entity {
  AudioMixerAsset::Group Settings;
  float Decibels = 0;
};

/// The mixer at run time: the groups' volumes, and the reverb between two snapshots.
class AudioMixer {
 public:
  /// Without groups it has only a master.
  explicit AudioMixer(const AudioMixerAsset& asset);

  Ref<AudioMixerGroup> Master() { return Groups_.front(); }
  /// The first of that name, or none.
  Ref<AudioMixerGroup> FindGroup(std::string_view name);
  /// Does nothing for a parameter that no group exposes.
  void SetVolume(std::string_view parameter, float decibels);
  /// A group's factor, the master's included. Null stands for the master.
  float GainOf(const AudioMixerGroup* group) const;

  /// Blends from where the reverb is, over unscaled time. Does nothing for a name that no snapshot has.
  void TransitionTo(std::string_view snapshot_name, float seconds);
  Reverb CurrentReverb() const;
  void Advance(float seconds) { Elapsed_ += seconds; }

 private:
  std::vector<AudioMixerGroup> Groups_;
  std::vector<AudioMixerAsset::Snapshot> Snapshots_;
  Reverb From_;
  Reverb To_;
  float Elapsed_ = 0;
  float TransitionTime_ = 0;
};

float DecibelsToGain(float decibels);

}  // namespace engine
