/*
 * Builds a running game for sound tests. The constructor writes the noise clips into the temporary
 * folder, provides the sound table, loads the scene text with its channels, and steps one frame.
 * Only then does it look up the manager and register the recording voice. SourceOf leads from a
 * started sound's handle back to the audio source that plays it.
 */
#include "support/sound_rig.h"

namespace test {
namespace {

// Each AudioClip here is a file that the constructor writes, so a new row needs its file there
// too.
constexpr std::string_view Table = R"(
SoundResourceSO:
  - {Id: Short, Group: SE, AudioClip: Short.wav}
  - {Id: Late, Group: SE, AudioClip: Late.wav}
  - {Id: Long, Group: SE, AudioClip: Long.wav}
  - {Id: Step1, Group: SE, AudioClip: Step1.wav}
  - {Id: Step2, Group: SE, AudioClip: Step2.wav}
  - {Id: Music, Group: BGM, AudioClip: Music.wav}
  - {Id: Menu, Group: SystemSE, AudioClip: Menu.wav}
  - {Id: Line, Group: Voice, FunctionType: RandomLipSyncSmall, AudioClip: Line.wav}
)";

// The text ends inside the framework's list of children, so that the constructor can append
// channels to it.
constexpr std::string_view Scene = R"(
- {name: Head, components: [AudioListener]}
- {name: Partner}
- name: Framework
  components:
    - Framework
    - GlobalGroupId
    - SoundManager:
        _ChannelRoot: .
        _PreloadResources: [RigSounds]
        _GroupParams:
          - {AudioMixerGroupName: BGM, VolumeParamName: BGMVolume}
          - {AudioMixerGroupName: SE, VolumeParamName: SEVolume}
          - {AudioMixerGroupName: SystemSE, VolumeParamName: SystemSEVolume, UseSpatializer: false}
          - {AudioMixerGroupName: Voice, VolumeParamName: VoiceVolume}
          - {AudioMixerGroupName: UniSE, VolumeParamName: UniSEVolume}
          - {AudioMixerGroupName: UniVoice, VolumeParamName: UniVoiceVolume}
        _VolumeCategoryParams: [{ApplyGroups: [BGM]}, {ApplyGroups: [SystemSE, SE]}, {ApplyGroups: [Voice]}]
  children:
    - {name: Unused, active: false, components: [AudioSource]}
)";

}  // namespace

// The line still running is ended first, so its callback has fired before the new line is noted.
// EndLine clears the callback before calling it, so none fires twice.
void RecordingVoice::PlayVoice(std::string_view voice_id, float volume, engine::Callback<> on_finished) {
  EndLine();
  Lines.emplace_back(voice_id);
  LastVolume = volume;
  OnFinished_ = std::move(on_finished);
}

SoundRig::SoundRig(Ears ears, int channels) {
  const std::string noise = NoiseFile(4);
  for (const std::string name : {"Long", "Step1", "Step2", "Music", "Menu", "Line"})
    Folder.Write(name + ".wav", noise);
  Folder.Write("Short.wav", NoiseFile(0.5f));
  Folder.Write("Late.wav", NoiseFile(2, {1}, 1));
  if (ears == Ears::Open) OpenEars();

  std::string scene(Scene);
  // The indentation is that of "Unused" in the scene, which makes each channel its sibling under
  // the framework.
  for (int i = 0; i < channels; ++i) scene += "    - {components: [AudioSource]}\n";
  // The table must be provided before the scene loads, because the manager's preload list names
  // it.
  Game.Provide("RigSounds", std::string(Table)).Load(scene).Step();
  Sounds = game::SoundManager::Instance();
  Voice = Game.Find("Partner")->AddComponent<RecordingVoice>();
  game::PartnerVoice::Register(Voice);
}

// An empty handle throws here, so a test whose sound never started fails with a message instead of
// indexing the channels.
engine::AudioSource& SoundRig::SourceOf(game::SoundHandle handle) const {
  if (!handle) throw std::runtime_error("nothing was started");
  return *Sounds->Channels()[static_cast<size_t>(handle.Index)].Source;
}

}  // namespace test
