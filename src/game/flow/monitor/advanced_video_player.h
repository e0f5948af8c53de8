#pragma once

#include <memory>
#include <string>

#include "engine/video/video_player.h"
#include "game/frame/prelude.h"

namespace game {

/// A video player that says when its clip is ready, and stands still while the game is paused.
class AdvancedVideoPlayer : public engine::Component {
 public:
  static void Describe(engine::Fields<AdvancedVideoPlayer>& fields);

  /// The name under which the monitor room publishes it.
  const std::string& Id() const { return Id_; }
  std::shared_ptr<engine::RenderTexture> GetTexture() const;
  void SetTexture(std::shared_ptr<engine::RenderTexture> texture);

  /// Drops what it had and prepares the clip. The callback does not come for a clip that cannot be played.
  void Setup(std::shared_ptr<const engine::VideoClip> clip, engine::Callback<> callback_on_finished);
  /// From Setup until the clip is ready or has failed.
  bool IsPreparing() const { return WaitPrepared_.IsRunning(); }

  /// Each Play listens to the game's pause once more, and each Stop once less. Destruction ends them all.
  void Play();
  void Stop();
  bool IsPlaying() const { return VideoPlayer_ && VideoPlayer_->IsPlaying(); }
  void SetPause(bool is_pause);
  /// Lets go of the clip and blanks the texture.
  void Release();

 private:
  void OnCreate() override;
  void OnDestroy() override { Release(); }
  engine::Sequence CoWaitPrepared(engine::Callback<> callback_on_finished);

  std::string Id_;
  Ref<engine::VideoPlayer> VideoPlayer_;
  engine::SequenceHandle WaitPrepared_;
};

}  // namespace game
