/*
 * Covers the room's lasting side: its fields, its registration with the game manager, and the
 * lookup of players and displays. Validate corrects the array lengths when the fields are read,
 * and later access by index relies on that. OnCreate then deactivates the demos and registers the
 * room, which is how RegisteredMonitorRoom finds it. The two timeline methods connect a director
 * to the players and displays by name.
 */
#include "game/flow/monitor/monitor_room.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "game/flow/areas/game_manager.h"

namespace game {
namespace {

// Has to match the number of values in DemoType, because Demos_ is indexed by them.
constexpr size_t DemoTypeCount = 2;

/// "Left" of "[Left]Flicker".
std::optional<std::string_view> DisplayNameOf(std::string_view track_name) {
  const size_t end = track_name.find(']');
  if (!track_name.starts_with('[') || end == std::string_view::npos) return std::nullopt;
  // In "[Left]Flicker" the closing bracket is at 5, so 4 characters are taken from position 1.
  return track_name.substr(1, end - 1);
}

}  // namespace

Ref<MonitorRoom> RegisteredMonitorRoom() {
  return GameManager::IsExists() ? GameManager::Instance()->GetMonitorRoom() : nullptr;
}

void MonitorRoom::Describe(engine::Fields<MonitorRoom>& fields) {
  fields.Add("_EntryTransform", &MonitorRoom::EntryTransform_).Note("where the eyes are");
  fields.Add("_VideoPlayers", &MonitorRoom::VideoPlayers_).Note("the demos use the first");
  fields.Add("_Displays", &MonitorRoom::Displays_);
  fields.Add("_DisplayResolveNames", &MonitorRoom::DisplayResolveNames_).Note("one for each display");
  fields.Add("_Demos", &MonitorRoom::Demos_).Note("the area change and the video");
  fields.Add("_UseFog", &MonitorRoom::UseFog_);
  fields.Add("_FogColor", &MonitorRoom::FogColor_);
  fields.Add("_FogMode", &MonitorRoom::FogMode_);
  fields.Add("_FogStartDistance", &MonitorRoom::FogStartDistance_);
  fields.Add("_FogEndDistance", &MonitorRoom::FogEndDistance_);
  fields.Add("_FogDensity", &MonitorRoom::FogDensity_);
  fields.Add("_CustomTiledMultiResLevel", &MonitorRoom::CustomTiledMultiResLevel_);
  fields.Add("_CustomResolutionScale", &MonitorRoom::CustomResolutionScale_);
  fields.Add("_CustomMSAA", &MonitorRoom::CustomMSAA_);
  fields.OnRead<&MonitorRoom::Validate>();
}

void MonitorRoom::Validate(const engine::Node&, engine::Reader&) {
  if (Demos_.size() != DemoTypeCount) {
    Log::Warning("_Demosの配列サイズは{0}固定です", DemoTypeCount);
    // A wrong length discards the entries that were set. Two null entries remain, so
    // BuiltInDemoFor stays in range and finds no demo.
    Demos_.assign(DemoTypeCount, nullptr);
  }
  if (DisplayResolveNames_.size() != Displays_.size()) {
    Log::Warning("_DisplayResolveNamesの配列サイズは{0}固定です", Displays_.size());
    // Three displays with two names end up with three empty names, and SetResolverReferences then
    // skips all three displays.
    DisplayResolveNames_.assign(Displays_.size(), "");
  }
}

void MonitorRoom::OnCreate() {
  for (const Ref<MonitorRoomDemo>& demo : Demos_) {
    if (demo) demo->Owner().SetActive(false);
  }
  // Takes the place of the room registered so far, which is why MonitorRoomReplacement reads that
  // one before it calls this.
  if (GameManager::IsExists()) GameManager::Instance()->SetMonitorRoom(this);
}

void MonitorRoom::Abort() {
  // CurrentDemo_ stays set, so the caller can go on polling IsDemoFinished and clear it
  // afterwards.
  if (CurrentDemo_) CurrentDemo_->Abort();
}

Ref<AdvancedVideoPlayer> MonitorRoom::DefaultVideoPlayer() const {
  return VideoPlayers_.empty() ? nullptr : VideoPlayers_.front();
}

Ref<AdvancedVideoPlayer> MonitorRoom::GetVideoPlayer(std::string_view id) const {
  const auto found =
      std::ranges::find_if(VideoPlayers_, [id](const auto& player) { return player && player->Id() == id; });
  return found == VideoPlayers_.end() ? nullptr : *found;
}

Ref<MonitorRoomDisplay> MonitorRoom::FindDisplay(std::string_view object_name) const {
  const auto found = std::ranges::find_if(
      Displays_, [object_name](const auto& display) { return display && display->Name() == object_name; });
  return found == Displays_.end() ? nullptr : *found;
}

void MonitorRoom::ReleaseVideoPlayers() {
  for (const Ref<AdvancedVideoPlayer>& player : VideoPlayers_) {
    if (!player) continue;
    player->Stop();
    player->Release();
  }
}

void MonitorRoom::SetResolverReferences(engine::PlayableDirector& director) const {
  for (const Ref<AdvancedVideoPlayer>& player : VideoPlayers_) {
    if (player) director.SetReferenceValue(player->Id(), player);
  }
  for (size_t i = 0; i < Displays_.size(); ++i) {
    // Indexing by display relies on Validate having made both lists equally long. An empty name
    // keeps a display out of the table.
    if (!DisplayResolveNames_[i].empty()) director.SetReferenceValue(DisplayResolveNames_[i], Displays_[i]);
  }
}

void MonitorRoom::BindDisplaysToTimeline(engine::PlayableDirector& director) const {
  for (const auto& track : director.OutputTracks()) {
    if (track->IsMuted() || !track->HasAnimationOutput()) continue;
    const auto display_name = DisplayNameOf(track->Name());
    const Ref<MonitorRoomDisplay> display = display_name ? FindDisplay(*display_name) : nullptr;
    // A track without a bracketed name, or with one that fits no display, keeps the binding it
    // had.
    if (!display) continue;
    director.SetGenericBinding(*track, display->Owner().GetComponent<engine::Animator>());
    Log::Info("トラック {0} の Animator をバインドした", track->Name());
  }
}

}  // namespace game
