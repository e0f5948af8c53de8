/*
 * Plays a list with two sequences: PlayData waits for each entry's start time and hands its lines
 * to PlayRequests, which says them in turn. PlayData does not wait for those lines, so a new entry
 * drops whatever the entry before has not yet started.
 */
#include "game/frame/voice/voice_play_list_player.h"

#include "game/frame/sound/global_group_id.h"

namespace game {
namespace {

/// Measuring from a fixed start keeps the overshoot of one wait out of the next.
engine::Until GameTime(double time) {
  return engine::Until([time] { return Time::Now() >= time; });
}

}  // namespace

void VoicePlayListPlayer::Describe(engine::Fields<VoicePlayListPlayer>& fields) {
  fields.Add("_VocalizationController", &VoicePlayListPlayer::VocalizationController_).Required();
  fields.Add("DebugEnabled", &VoicePlayListPlayer::DebugEnabled_);
}

void VoicePlayListPlayer::Play(PlayList play_list) {
  if (!play_list) return Log::Error("VoicePlayListPlayer：プレイリストがありません");
  if (CoPlayData_.IsRunning()) Stop();
  // Set after Stop, which clears it. It stays set when the list has run out, so that a Stop with
  // this list still reaches the last entry's lines.
  CurrentPlayListSO_ = play_list;
  CoPlayData_ = Run(PlayData(std::move(play_list)));
}

void VoicePlayListPlayer::Stop() {
  StopCurrentRequests();
  CoPlayData_.Stop();
  CurrentPlayListSO_ = nullptr;
}

void VoicePlayListPlayer::Stop(const PlayList& play_list) {
  if (play_list == CurrentPlayListSO_) Stop();
}

engine::Sequence VoicePlayListPlayer::PlayData(PlayList play_list) {
  const double start = Time::Now();
  for (int32_t index = 0; index < play_list->GetCount(); ++index) {
    // A copy, because its requests are moved out below and the shared list must keep its own.
    VoicePlayListSO::Data entry = play_list->Get(index);
    co_await GameTime(start + entry.StartTime);
    StopCurrentRequests();
    CoPlayRequest_ = Run(PlayRequests(std::move(entry.Requests)));
  }
}

engine::Sequence VoicePlayListPlayer::PlayRequests(VoicePlayListSO::RequestList requests) {
  for (const VoicePlayListSO::Request& request : requests) {
    co_await GameTime(Time::Now() + request.IntervalTime);
    const std::string id = GlobalGroupId::Resolve(request.SoundId);
    // An id that resolves to nothing is passed over after its wait, and the next interval counts
    // from there.
    if (id.empty() || !VocalizationController_) continue;
    // Shared, because the line may end long after this sequence has been stopped.
    const auto line = std::make_shared<engine::Operation>();
    VocalizationController_->PlayVoice(id, -1, [line] { line->MarkDone(); });
    co_await line;
  }
}

}  // namespace game
