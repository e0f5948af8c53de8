/*
 * Plays the credits of one ending on a timeline shared by all. Play first mutes the tracks tagged
 * for other movies, then leaves loading and playback to VideoDemo. Abort changes what the demo
 * waits for: the main timeline's stop is no longer heard, and the end of the abort timeline sets
 * IsAborted_ instead. OnFinished stops whichever timeline did not end the demo and only then frees
 * players and bundles.
 */
#include "game/flow/monitor/demos/monitor_room_demo_credit.h"

#include <algorithm>

#include "game/flow/monitor/monitor_room.h"

namespace game {
namespace {

/// What stands between a leading "<" and the last ">"; empty for a track with no tag.
std::string_view TagOf(std::string_view track_name) {
  // "<credit2>Roll" has its last ">" at 8, so 7 characters from index 1 give "credit2". "<>" gives
  // an empty tag and so counts as untagged.
  const size_t end = track_name.rfind('>');
  if (!track_name.starts_with('<') || end == std::string_view::npos) return {};
  return track_name.substr(1, end - 1);
}

/// -1 when it is not there.
int32_t IndexOf(std::span<const std::string> names, std::string_view name) {
  // With duplicates the first one counts, for movies and tags alike.
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int32_t>(found - names.begin());
}

}  // namespace

void MonitorRoomDemoCredit::Describe(engine::Fields<MonitorRoomDemoCredit>& fields) {
  fields.Inherit<VideoDemo>();
  fields.Add("_AbortDirector", &MonitorRoomDemoCredit::AbortDirector_).Required();
  fields.Add("_CreditTrackResolveNames", &MonitorRoomDemoCredit::CreditTrackResolveNames_)
      .Note("the movie of each ending");
}

void MonitorRoomDemoCredit::OnCreate() {
  VideoDemo::OnCreate();
  if (!AbortDirector_) return;
  AbortDirector_->Stopped().Add(this, [this](engine::PlayableDirector&) { IsAborted_ = true; });
  AbortDirector_->SetWrapMode(engine::PlayableDirector::WrapMode::None);
}

void MonitorRoomDemoCredit::Play(const MonitorRoomDemoParam* param_base, MonitorRoom& monitor_room) {
  const auto* const param = dynamic_cast<const Param*>(param_base);
  if (!param) return End();
  // A movie that is not in the list gives -1, which silences every tagged track while untagged
  // ones stay as they are.
  ResolveActiveCreditTracks(CreditTrackResolveNames_,
                            IndexOf(CreditTrackResolveNames_, param->VideoClipName));
  Owner().SetActive(true);
  BindDisplays(monitor_room);
  StartDemo(*param, monitor_room);
}

void MonitorRoomDemoCredit::ResolveActiveCreditTracks(std::span<const std::string> all_track_resolve_names,
                                                      int32_t active_track_index) {
  if (!Director()) return;
  for (const auto& track : Director()->OutputTracks()) {
    const std::string_view tag = TagOf(track->Name());
    if (tag.empty()) continue;
    // With "credit1" and "credit2" listed and index 1, "<credit2>" sounds and "<credit1>" is
    // muted. An unlisted tag also gives -1, so without the first test it would match an index of
    // -1 and be unmuted.
    const bool mutes = active_track_index < 0 || IndexOf(all_track_resolve_names, tag) != active_track_index;
    if (track->IsMuted() == mutes) continue;
    track->SetMuted(mutes);
    Log::Info("{0}: トラック [{1}] を{2}した。", Name(), track->Name(), mutes ? "ミュート" : "アンミュート");
  }
}

void MonitorRoomDemoCredit::Abort() {
  // Otherwise the main timeline, running out under the abort timeline, would end the demo too
  // early.
  IgnoreStop();
  if (AbortDirector_) AbortDirector_->Play();
  // With nothing to play, neither timeline would ever report an end.
  if (!AbortDirector_ || !AbortDirector_->IsPlaying()) IsAborted_ = true;
}

void MonitorRoomDemoCredit::OnFinished() {
  if (const auto other = IsAborted_ ? Director() : AbortDirector_) other->Stop();
  // Takes the place of the base's OnFinished, which is not called here.
  if (MonitorRoom_) MonitorRoom_->ReleaseVideoPlayers();
  // This class's OnLoaded does not unload as the base's does, so the bundles stay until now.
  UnloadBundles();
}

}  // namespace game
