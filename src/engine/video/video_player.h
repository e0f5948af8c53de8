#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "engine/video/video_clip.h"

namespace engine {

/// Plays a movie into a texture, with its sound, on unscaled time. A worker decodes one frame ahead; frames
/// that come too late are skipped. Disabling it stops it.
class VideoPlayer : public Component {
 public:
  static void Describe(Fields<VideoPlayer>& fields);

  const std::shared_ptr<const VideoClip>& Clip() const { return Clip_; }
  /// Stops what plays.
  void SetClip(std::shared_ptr<const VideoClip> clip);
  const std::shared_ptr<RenderTexture>& TargetTexture() const { return TargetTexture_; }
  /// The movie is scaled to the texture's size.
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { TargetTexture_ = std::move(texture); }

  /// Opens the clip, unless that has been done. In a later frame it is prepared or has failed.
  void Prepare();
  bool IsPrepared() const { return IsPrepared_; }
  /// There was no clip, or it could not be read (a content error). The player is then stopped.
  bool HasFailed() const { return HasFailed_; }

  /// Starts or resumes, preparing first if need be. A movie that has ended stays ended until it is stopped.
  void Play();
  void Pause();
  /// Closes the clip. The texture keeps the last picture.
  void Stop();
  bool IsPlaying() const { return IsPlaying_; }
  /// Seconds.
  double PlayTime() const { return PlayTime_; }
  /// Seconds; 0 until it is prepared.
  double Length() const { return Length_; }

 private:
  struct Decoding;

  void OnCreate() override;
  void OnDisable() override { Stop(); }
  void OnUpdate() override;

  void DecodeNextFrame();
  void OnFrameDecoded();
  void PrepareSound();
  void StartSound();

  std::shared_ptr<const VideoClip> Clip_;
  std::shared_ptr<RenderTexture> TargetTexture_;
  std::string SoundGroup_;
  Ref<AudioSource> Sound_;
  std::shared_ptr<Decoding> Decoding_;   // shared with the worker; a stop lets go of it
  std::optional<double> NextFrameTime_;  // set while a decoded frame waits
  std::shared_ptr<ImageData> Shown_;
  double PlayTime_ = 0;
  double Length_ = 0;
  bool IsPrepared_ = false;
  bool HasFailed_ = false;
  bool IsPlaying_ = false;
};

}  // namespace engine
