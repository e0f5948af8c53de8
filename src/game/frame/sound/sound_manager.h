#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/template.h"
#include "game/frame/singleton_component.h"
#include "game/frame/sound/sound_channel.h"

namespace game {

/// The fade-in time that asks for none.
inline constexpr float NoFadeIn = -1;

/// The one audio service. It plays sounds by id on a fixed pool of channels. A play answers null, and says
/// nothing, for an unknown id or a full pool; whatever takes a handle does nothing for null. Fades run on
/// game time.
class SoundManager : public SingletonComponent<SoundManager> {
 public:
  using Handle = SoundHandle;
  using Channel = SoundChannel;
  /// Called once, right after the source has started.
  using CallbackOnPlaying =
      std::function<void(const SoundResourceSO::Data& data, engine::AudioSource& source)>;

  /// Where one sound group plays.
  struct GroupParam {
    static void Describe(engine::Fields<GroupParam>& fields);

    std::string AudioMixerGroupName;
    std::string VolumeParamName;
    bool UseSpatializer = true;
    Ref<engine::AudioMixerGroup> CurrentAudioMixerGroup;
  };

  /// The groups that one of the user's volumes sets.
  struct VolumeCategoryParam {
    static void Describe(engine::Fields<VolumeCategoryParam>& fields);

    std::vector<Const::SoundGroup> ApplyGroups;
  };

  static constexpr float DefaultSpatializeRate = 0.8f;
  static constexpr std::string_view AudioMixerPath = "Sound/PC";

  static void Describe(engine::Fields<SoundManager>& fields);

  Handle Play3D(std::string_view id, Vector3 position, Quaternion rotation, float volume = 1,
                bool is_loop = false, float fade_in_time = NoFadeIn,
                const CallbackOnPlaying& callback_on_playing = nullptr);
  Handle Play2D(std::string_view id, float volume = 1, bool is_loop = false, float fade_in_time = NoFadeIn);
  Handle PlayDelayed2D(std::string_view id, float delay_time, float volume = 1, bool is_loop = false,
                       float fade_in_time = NoFadeIn);
  /// Fades out over a positive time, else stops at once.
  void Stop(Handle handle, float fade_time);
  void StopAllSounds(float fade_time);
  /// Sounds that start during a pause are held too.
  void SetPauseAllSounds(bool is_pause);

  /// True while held paused too.
  bool IsPlaying(Handle handle) const;
  Const::SoundFunctionType GetSoundFunctionType(Handle handle) const;
  void SetVolume(Handle handle, float volume);
  void SetTransform(Handle handle, const Object& transform);

  /// `volume` is 0..1, and multiplies each sound's own.
  void SetVolume(Const::SoundVolumeCategory category, float volume);
  /// An unknown name is ignored.
  void ChangeAudioMixerSnapshot(std::string_view snapshot_name, float fade_time);
  /// Makes the playing sounds, and all that start until it is cancelled, flat and scaled.
  void SetConvert3DTo2DMode(float volume_scale);
  void CancelConvert3DTo2DMode() { IsConvert3DTo2DMode_ = false; }

  /// Registers the tables' rows, over any of the same id, and answers the number that removes them.
  int32_t AddSoundResource(std::span<const std::shared_ptr<SoundResourceSO>> resources);
  /// Also stops what plays from those rows. Rows that they had replaced do not come back.
  void RemoveSoundResource(int32_t resource_id);
  /// Takes the next registration number.
  int32_t GetResourceId() { return NextResourceId_++; }

  /// One line for each channel.
  std::string Dump() const;
  std::span<const Channel> Channels() const { return Channels_; }
  const std::shared_ptr<engine::Template>& DebugLabelPrefab() const { return DebugLabelPrefab_; }

 private:
  /// A registered row, and the registration that brought it.
  struct ResourceData {
    int32_t ResourceId = 0;
    std::shared_ptr<const SoundResourceSO::Data> SOData;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void ValidateGroupParams(const engine::Node&, engine::Reader&);
  void ResolveMixerGroups();
  /// Null, with an error, for a number that is no group.
  const GroupParam* FindParam(Const::SoundGroup group) const;
  Channel* ChannelOf(Handle handle) {
    return handle ? &Channels_.at(static_cast<size_t>(handle.Index)) : nullptr;
  }
  Channel* FindFreeChannel();
  /// Null for an unknown id, and for a row that has no group to play into.
  const ResourceData* FindResource(std::string_view id) const;
  void SetupChannel(Channel& channel, const ResourceData& resource, bool is_3d, bool is_fade_in,
                    float volume);
  Handle FinishPlay(Channel& channel, float volume, float fade_in_time);
  engine::Sequence CoFadeIn(Handle handle, float target, float fade_in_time);

  Ref<Object> ChannelRoot_;
  std::vector<std::shared_ptr<SoundResourceSO>> PreloadResources_;
  std::vector<GroupParam> GroupParams_;                    // by Const::SoundGroup
  std::vector<VolumeCategoryParam> VolumeCategoryParams_;  // by Const::SoundVolumeCategory
  std::shared_ptr<engine::Template> DebugLabelPrefab_;

  std::vector<Channel> Channels_;
  size_t LastFreeChannelIndex_ = 0;
  std::shared_ptr<engine::AudioMixer> CurrentAudioMixer_;
  std::map<std::string, ResourceData, std::less<>> ResourceDataById_;
  int32_t NextResourceId_ = 0;
  bool IsPauseAllSounds_ = false;
  bool IsConvert3DTo2DMode_ = false;
  float VolumeScaleOnConvert2D_ = 1;
};

}  // namespace game
