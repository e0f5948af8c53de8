// The service's set-up, mixer and registry. Playing is in sound_manager_play.cpp.

#include "game/frame/sound/sound_manager.h"

#include "engine/audio/audio_system.h"
#include "game/frame/framework.h"

namespace game {

void SoundManager::GroupParam::Describe(engine::Fields<GroupParam>& fields) {
  fields.Add("AudioMixerGroupName", &GroupParam::AudioMixerGroupName);
  fields.Add("VolumeParamName", &GroupParam::VolumeParamName);
  fields.Add("UseSpatializer", &GroupParam::UseSpatializer);
}

void SoundManager::VolumeCategoryParam::Describe(engine::Fields<VolumeCategoryParam>& fields) {
  fields.Add("ApplyGroups", &VolumeCategoryParam::ApplyGroups);
}

void SoundManager::Describe(engine::Fields<SoundManager>& fields) {
  fields.Add("_ChannelRoot", &SoundManager::ChannelRoot_);
  fields.Add("_PreloadResources", &SoundManager::PreloadResources_);
  fields.Add("_GroupParams", &SoundManager::GroupParams_).Note("one for each SoundGroup, in order");
  fields.Add("_VolumeCategoryParams", &SoundManager::VolumeCategoryParams_).Note("BGM, SE, Voice");
  fields.Add("_DebugLabelPrefab", &SoundManager::DebugLabelPrefab_);
  fields.OnRead<&SoundManager::ValidateGroupParams>();
}

// FindParam uses the group's value as an index, so the list needs exactly one entry for each
// group. A list of another size is discarded whole and replaced by default entries, not padded or
// cut.
void SoundManager::ValidateGroupParams(const engine::Node&, engine::Reader&) {
  const size_t group_count = engine::Enumerators<Const::SoundGroup>().size();
  if (GroupParams_.size() == group_count) return;
  Log::Warning("_GroupParamsのロケーター配列のサイズは{0}固定です", group_count);
  GroupParams_.assign(group_count, {});
}

void SoundManager::OnCreate() {
  // A second instance has just been destroyed by the check, and must not go on to set up a mixer
  // and channels.
  if (!CheckInstance()) return;
  CurrentAudioMixer_ = engine::Global<engine::AudioSystem>().LoadMixer(AudioMixerPath);
  // Needs the mixer loaded just above, since the group names are looked up in it.
  ResolveMixerGroups();
  AddSoundResource(PreloadResources_);
  if (!ChannelRoot_) return;
  for (const auto& source : ChannelRoot_->GetComponentsInChildren<engine::AudioSource>()) {
    // The size is read before the channel is added, so each handle equals its channel's position
    // in the list: 0 for the first source found. Reordering or removing channels would break
    // handles already given out.
    Channels_.emplace_back(*source, Handle(static_cast<int32_t>(Channels_.size())));
  }
}

void SoundManager::ResolveMixerGroups() {
  for (GroupParam& param : GroupParams_) {
    param.CurrentAudioMixerGroup = CurrentAudioMixer_->FindGroup(param.AudioMixerGroupName);
    if (param.CurrentAudioMixerGroup) continue;
    Log::Warning("ミキサーグループ[{0}]が見つかりません、マスターを使用します", param.AudioMixerGroupName);
    // A name that the mixer does not know costs only the separate routing; the entry uses the
    // master instead.
    param.CurrentAudioMixerGroup = CurrentAudioMixer_->Master();
  }
}

const SoundManager::GroupParam* SoundManager::FindParam(Const::SoundGroup group) const {
  // A negative value becomes a huge size_t, so this one comparison rejects both ends.
  if (const auto index = static_cast<size_t>(group); index < GroupParams_.size()) return &GroupParams_[index];
  Log::Error("サウンドグループ{0}が設定されていません", group);
  return nullptr;
}

void SoundManager::OnStart() {
  if (Framework::IsExists())
    Framework::Instance()->ListenPauseCallback({this, &SoundManager::SetPauseAllSounds});
}

void SoundManager::OnDestroy() {
  // Removed with the same pair of object and method that OnStart registered; a callback left
  // behind would reach a destroyed service.
  if (Framework::IsExists())
    Framework::Instance()->RemovePauseCallback({this, &SoundManager::SetPauseAllSounds});
}

void SoundManager::SetVolume(Const::SoundVolumeCategory category, float volume) {
  const auto index = static_cast<size_t>(category);
  if (index >= VolumeCategoryParams_.size())
    return Log::Error("音量カテゴリ{0}が設定されていません", category);
  // The mixer gets decibels: 1 becomes 0, 0.5 about -6 and 0.1 becomes -20. The lower bound turns
  // silence into -100, because the logarithm of 0 is minus infinity. The scale here is 0 to 1, not
  // the 0 to 100 stored in SystemData, and anything above 1 counts as full volume.
  const float decibels = 20 * std::log10(engine::Clamp(volume, 0.00001f, 1));
  for (Const::SoundGroup group : VolumeCategoryParams_[index].ApplyGroups) {
    if (const GroupParam* const param = FindParam(group))
      CurrentAudioMixer_->SetVolume(param->VolumeParamName, decibels);
  }
}

void SoundManager::ChangeAudioMixerSnapshot(std::string_view snapshot_name, float fade_time) {
  CurrentAudioMixer_->TransitionTo(snapshot_name, fade_time);
}

int32_t SoundManager::AddSoundResource(std::span<const std::shared_ptr<SoundResourceSO>> resources) {
  // One number marks the whole batch; pass it to RemoveSoundResource to take the batch out again.
  const int32_t resource_id = GetResourceId();
  for (const auto& table : resources) {
    if (!table) continue;
    for (const std::string& id : table->GetIdList()) {
      const SoundResourceSO::Data& row = table->Get(id);
      // An id that is already known passes to the new batch. Removing the older batch then leaves
      // it alone, and removing the newer one does not bring the old row back.
      ResourceDataById_[id] = {resource_id, {table, &row}};  // the row keeps its table alive
      engine::Global<engine::AudioSystem>().Preload(row.AudioClip);
    }
  }
  return resource_id;
}

void SoundManager::RemoveSoundResource(int32_t resource_id) {
  // Channels marked with this batch are silenced and give up their clips before the rows go, as a
  // row may be the last thing that keeps its table alive.
  for (Channel& channel : Channels_) {
    if (channel.ResourceId != resource_id) continue;
    channel.Reset();
    if (channel.Source) channel.Source->SetClip(nullptr);
  }
  std::erase_if(ResourceDataById_,
                [resource_id](const auto& entry) { return entry.second.ResourceId == resource_id; });
}

// Null for an unknown id, and also for a row whose group has no entry, which FindParam logs. A
// caller that gets a result can therefore count on the group's parameters being there.
const SoundManager::ResourceData* SoundManager::FindResource(std::string_view id) const {
  const auto found = ResourceDataById_.find(id);
  return found != ResourceDataById_.end() && FindParam(found->second.SOData->Group) ? &found->second
                                                                                    : nullptr;
}

std::string SoundManager::Dump() const {
  std::string text;
  for (const Channel& channel : Channels_) {
    // Asks the source and not IsBusy, so a paused channel shows as not playing. Numbers have at
    // least two digits, as in "CH03".
    text += engine::Format("CH{0:02} isPlaying={1}\n", channel.Handle.Index, channel.IsSourcePlaying());
  }
  return text;
}

}  // namespace game
