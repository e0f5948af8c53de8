/*
 * Wraps the engine's video player so that a clip is prepared ahead and playback follows the game's
 * pause. Setup drops the old clip and starts preparing the new one, and a sequence calls back once
 * it is ready. Play then starts it and listens for the pause until Stop ends the listening.
 */
#include "game/flow/monitor/advanced_video_player.h"

#include "game/frame/framework.h"

namespace game {
namespace {

// Null until the framework has initialised; a video started then does not follow the pause.
Ref<Framework> RunningFramework() {
  return Framework::IsExists() && Framework::Instance()->IsInitialized() ? Framework::Instance() : nullptr;
}

}  // namespace

void AdvancedVideoPlayer::Describe(engine::Fields<AdvancedVideoPlayer>& fields) {
  fields.Add("_Id", &AdvancedVideoPlayer::Id_);
  fields.Add("_VideoPlayer", &AdvancedVideoPlayer::VideoPlayer_);
}

void AdvancedVideoPlayer::OnCreate() {
  if (VideoPlayer_) return;
  Log::Warning("VideoPlayerは事前設定を推奨します");
  VideoPlayer_ = Owner().GetComponent<engine::VideoPlayer>();
}

std::shared_ptr<engine::RenderTexture> AdvancedVideoPlayer::GetTexture() const {
  return VideoPlayer_ ? VideoPlayer_->TargetTexture() : nullptr;
}

void AdvancedVideoPlayer::SetTexture(std::shared_ptr<engine::RenderTexture> texture) {
  if (VideoPlayer_) VideoPlayer_->SetTargetTexture(std::move(texture));
}

void AdvancedVideoPlayer::Setup(std::shared_ptr<const engine::VideoClip> clip,
                                engine::Callback<> callback_on_finished) {
  if (!VideoPlayer_) return Log::Warning("{0}：VideoPlayerがありません", Name());
  // Stop also removes the pause callback, which Release alone would leave registered.
  if (IsPlaying()) Stop();
  Release();
  VideoPlayer_->SetClip(std::move(clip));
  VideoPlayer_->Prepare();
  // Ends the wait for an earlier clip, so its callback cannot fire for this one.
  WaitPrepared_.Stop();
  WaitPrepared_ = Run(CoWaitPrepared(std::move(callback_on_finished)));
}

engine::Sequence AdvancedVideoPlayer::CoWaitPrepared(engine::Callback<> callback_on_finished) {
  while (VideoPlayer_ && !VideoPlayer_->IsPrepared()) {
    // A clip that fails to prepare ends the wait without the callback.
    if (VideoPlayer_->HasFailed()) co_return;
    co_await engine::NextFrame();
  }
  callback_on_finished();
}

void AdvancedVideoPlayer::Play() {
  if (VideoPlayer_) VideoPlayer_->Play();
  if (const Ref<Framework> framework = RunningFramework()) {
    framework->ListenPauseCallback({this, &AdvancedVideoPlayer::SetPause});
    // Loading goes on through a pause, so a timeline's first clip can start inside one.
    if (framework->IsPause()) SetPause(true);
  }
}

void AdvancedVideoPlayer::Stop() {
  if (VideoPlayer_) VideoPlayer_->Stop();
  if (const Ref<Framework> framework = RunningFramework()) {
    framework->RemovePauseCallback({this, &AdvancedVideoPlayer::SetPause});
  }
}

void AdvancedVideoPlayer::SetPause(bool is_pause) {
  if (!VideoPlayer_) return;
  if (is_pause) {
    VideoPlayer_->Pause();
  } else {
    // Resumes the engine's player directly, because this class's Play would register the pause
    // callback again.
    VideoPlayer_->Play();
  }
}

void AdvancedVideoPlayer::Release() {
  if (!VideoPlayer_) return;
  VideoPlayer_->SetClip(nullptr);
  if (const auto texture = GetTexture()) texture->Release();
}

}  // namespace game
