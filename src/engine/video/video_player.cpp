#include "engine/video/video_player.h"

#include "engine/audio/audio_system.h"
#include "engine/video/picture_reader.h"
#include "engine/video/soundtrack.h"

namespace engine {

/// The open movie. The main thread touches it only while no worker has it.
struct VideoPlayer::Decoding {
  void DecodeFrom(double time) {
    try {
      const bool is_first = !Reader;
      if (is_first) Reader.emplace(File);
      FrameTime = Reader->Read(time, *Image);
      if (is_first && !FrameTime) Error = "it has no frame";
    } catch (const std::exception& error) {
      Error = error.what();
    }
  }

  std::filesystem::path File;
  std::optional<PictureReader> Reader;
  std::shared_ptr<ImageData> Image;
  std::optional<double> FrameTime;
  std::optional<std::string> Error;
};

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
  fields.Add("targetTexture", &VideoPlayer::TargetTexture_);
  fields.Add("soundGroup", &VideoPlayer::SoundGroup_).Note("a group of the mixer; the master by default");
}

void VideoPlayer::SetClip(std::shared_ptr<const VideoClip> clip) {
  Stop();
  Clip_ = std::move(clip);
  HasFailed_ = false;
}

void VideoPlayer::Prepare() {
  if (Decoding_) return;
  HasFailed_ = !Clip_;
  if (HasFailed_) return;
  Decoding_ = std::make_shared<Decoding>();
  Decoding_->File = Clip_->File();
  DecodeNextFrame();
}

void VideoPlayer::Play() {
  Prepare();
  if (IsPlaying_ || HasFailed_ || (IsPrepared_ && PlayTime_ >= Length_)) return;
  IsPlaying_ = true;
  if (IsPrepared_) StartSound();
}

void VideoPlayer::Pause() {
  IsPlaying_ = false;
  if (Sound_) Sound_->Pause();
}

void VideoPlayer::Stop() {
  Decoding_ = nullptr;
  NextFrameTime_.reset();
  Shown_ = nullptr;  // the texture may still show it, so it is not decoded into again
  PlayTime_ = Length_ = 0;
  IsPrepared_ = IsPlaying_ = false;
  if (Sound_) Sound_->SetClip(nullptr);
}

void VideoPlayer::OnCreate() { Sound_ = Owner().AddComponent<AudioSource>(); }

void VideoPlayer::OnUpdate() {
  if (!IsPlaying_ || !IsPrepared_) return;
  if (NextFrameTime_ && *NextFrameTime_ <= PlayTime_) {
    std::swap(Shown_, Decoding_->Image);
    if (TargetTexture_) TargetTexture_->Write(Shown_);
    DecodeNextFrame();
  }
  PlayTime_ = std::min(PlayTime_ + Time::UnscaledDelta(), Length_);
  IsPlaying_ = PlayTime_ < Length_;
}

void VideoPlayer::DecodeNextFrame() {
  NextFrameTime_.reset();
  std::shared_ptr<ImageData>& image = Decoding_->Image;
  if (!image) image = std::make_shared<ImageData>();
  const RenderTextureDescriptor target =
      TargetTexture_ ? TargetTexture_->Descriptor() : RenderTextureDescriptor();
  image->Width = target.Width;
  image->Height = target.Height;
  World::Current().GetWorkers().Submit(
      [decoding = Decoding_, time = PlayTime_] { decoding->DecodeFrom(time); },
      [decoding = Decoding_, self = Ref(this)] {
        if (self && self->Decoding_ == decoding) self->OnFrameDecoded();
      });
}

void VideoPlayer::OnFrameDecoded() {
  if (Decoding_->Error) {
    ContentError(Decoding_->File.string(), "cannot play this movie: " + *Decoding_->Error);
    HasFailed_ = true;
    return Stop();
  }
  NextFrameTime_ = Decoding_->FrameTime;
  if (IsPrepared_) return;
  IsPrepared_ = true;
  Length_ = Decoding_->Reader->Length();
  PrepareSound();
  if (IsPlaying_) StartSound();
}

void VideoPlayer::PrepareSound() {
  if (!Sound_) return;
  AudioSystem& audio = Global<AudioSystem>();
  Sound_->SetClip(std::make_shared<AudioClip>(static_cast<float>(Length_),
                                              [file = Clip_->File()] { return DecodeSoundtrack(file); }));
  Sound_->SetOutputGroup(audio.Mixer().FindGroup(SoundGroup_));
  audio.Preload(Sound_->Clip());
}

void VideoPlayer::StartSound() {
  if (!Sound_) return;
  if (Sound_->IsPaused()) {
    Sound_->Resume();
  } else {
    Sound_->Play();
  }
}

}  // namespace engine
