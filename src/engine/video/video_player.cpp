/*
 * Plays a movie by passing one Decoding back and forth between the player and a worker. Prepare
 * opens it and submits the first job; HandBack returns each result to OnFrameDecoded, which notes
 * when the frame is due, and OnUpdate shows it at that time and submits the next job. A stop does
 * not wait for a running job: it lets go of the Decoding, and the late result is dropped.
 */
#include "engine/video/video_player.h"

#include "engine/audio/audio_system.h"
#include "engine/video/picture_reader.h"
#include "engine/video/soundtrack.h"

namespace engine {

/// The open movie. The main thread touches it only while no worker has it.
struct VideoPlayer::Decoding {
  /// Keeps those alive that a worker has. The jobs then hold plain pointers, and take no memory to submit.
  struct OnLoan {
    std::vector<std::shared_ptr<Decoding>> All;
  };

  void Decode() {
    try {
      const bool is_first = !Reader;
      if (is_first) Reader.emplace(File);
      FrameTime = Reader->Read(From, *Image);
      // Only a first read without a frame is an error. Later it means the end: no frame waits any
      // more, and the last picture stays while the clock runs out.
      if (is_first && !FrameTime) Error = "it has no frame";
    } catch (const std::exception& error) {
      Error = error.what();
    }
  }

  void HandBack() {
    auto& loans = Global<OnLoan>().All;
    const auto loan = std::ranges::find(loans, this, &std::shared_ptr<Decoding>::get);
    // After a stop the loan may be the last owner, so this keeps the object alive until the call
    // is over. OnFrameDecoded can itself stop the player.
    const std::shared_ptr<Decoding> self = std::move(*loan);
    loans.erase(loan);
    if (Player && Player->Decoding_ == self) Player->OnFrameDecoded();
  }

  Ref<VideoPlayer> Player;
  std::filesystem::path File;
  double From = 0;  // seconds; earlier frames are skipped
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
  Decoding_->Player = this;
  Decoding_->File = Clip_->File();
  DecodeNextFrame();
}

void VideoPlayer::Play() {
  Prepare();
  // Length_ is 0 until the movie is prepared, so without IsPrepared_ the test 0 >= 0 would refuse
  // the first play.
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
    // Two images take turns, so the one on show is never decoded into. At the first swap Shown_ is
    // null, and DecodeNextFrame makes the second image.
    std::swap(Shown_, Decoding_->Image);
    if (TargetTexture_) TargetTexture_->Write(Shown_);
    DecodeNextFrame();
  }
  // Held at Length_ so that the end is met exactly: at 9.99 of 10 seconds, a step of 0.02 gives
  // 10, and playing ends.
  PlayTime_ = std::min(PlayTime_ + Time::UnscaledDelta(), Length_);
  IsPlaying_ = PlayTime_ < Length_;
}

void VideoPlayer::DecodeNextFrame() {
  // Unset until the job is handed back, which keeps OnUpdate from touching the image or submitting
  // a second job meanwhile.
  NextFrameTime_.reset();
  std::shared_ptr<ImageData>& image = Decoding_->Image;
  if (!image) image = std::make_shared<ImageData>();
  const RenderTextureDescriptor target =
      TargetTexture_ ? TargetTexture_->Descriptor() : RenderTextureDescriptor();
  image->Width = target.Width;
  image->Height = target.Height;
  // With the clock at 2.00, waiting frames due at 1.92 and 1.96 are passed over and the one at
  // 2.00 is taken.
  Decoding_->From = PlayTime_;

  Decoding* const decoding = Global<Decoding::OnLoan>().All.emplace_back(Decoding_).get();
  World::Current().GetWorkers().Submit([decoding] { decoding->Decode(); },
                                       [decoding] { decoding->HandBack(); });
}

void VideoPlayer::OnFrameDecoded() {
  if (Decoding_->Error) {
    ContentError(Decoding_->File.string(), "cannot play this movie: " + *Decoding_->Error);
    // Stop leaves this flag alone, so the failure can still be seen afterwards.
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
  // The loader holds its own copy of the path, and so needs neither the player nor its clip.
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
