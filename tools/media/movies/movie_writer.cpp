/*
 * Encodes painted pictures and optional sound with FFmpeg into one movie file, whose path picks
 * the container and, through it, the codecs. A Track ties a stream to its encoder and to a frame
 * and packet that are reused throughout. Tracks must be set up before the header is written,
 * because the header describes their streams. Frames then pass through Encode to the muxer,
 * pictures first and sound after, and the trailer ends the file.
 */
#include "media/movies/movie_writer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <stdexcept>
#include <string>

namespace media {
namespace {

// FFmpeg's free functions null the pointer whose address they get; here that is just the deleter's
// own copy.
struct Free {
  void operator()(AVCodecContext* encoder) const { avcodec_free_context(&encoder); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(SwsContext* converter) const { sws_freeContext(converter); }
  void operator()(AVFormatContext* file) const {
    // Freeing the context does not close its I/O handle, so that comes first. The handle is still
    // null if a track could not be set up.
    avio_closep(&file->pb);
    avformat_free_context(file);
  }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

void Check(int result, const char* step) {
  if (result < 0) throw std::runtime_error(std::string("cannot ") + step);
}

/// One stream of the file, with its encoder and the frame that is filled for it.
struct Track {
  Track(AVFormatContext& file, AVCodecID codec)
      : File(file),
        Stream(avformat_new_stream(&file, nullptr)),
        Encoder(avcodec_alloc_context3(avcodec_find_encoder(codec))) {}

  // Call this once the encoder's settings are complete. The parameters are copied after opening,
  // because opening can produce extra data that the file header needs.
  void Open() {
    if (File.oformat->flags & AVFMT_GLOBALHEADER) Encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(Encoder.get(), nullptr, nullptr), "open an encoder");
    Check(avcodec_parameters_from_context(Stream->codecpar, Encoder.get()), "describe a stream");
    Stream->time_base = Encoder->time_base;
  }

  /// A null frame drains the encoder.
  void Encode(const AVFrame* frame) {
    Check(avcodec_send_frame(Encoder.get(), frame), "encode");
    // One frame may give no packet or several. The loop ends when the encoder wants more input or
    // is drained.
    while (avcodec_receive_packet(Encoder.get(), Packet.get()) == 0) {
      // The duration is still in encoder ticks, so this must precede the rescaling. The muxer may
      // replace the stream's time base when it writes the header: from 1/24 to 1/12288, one tick
      // becomes 512.
      if (Packet->duration == 0) Packet->duration = 1;
      av_packet_rescale_ts(Packet.get(), Encoder->time_base, Stream->time_base);
      Packet->stream_index = Stream->index;
      Check(av_interleaved_write_frame(&File, Packet.get()), "write a movie");
    }
  }

  AVFormatContext& File;
  AVStream* Stream;
  Owned<AVCodecContext> Encoder;
  Owned<AVFrame> Frame{av_frame_alloc()};
  Owned<AVPacket> Packet{av_packet_alloc()};
};

Track AddPictureTrack(AVFormatContext& file, const Movie& movie) {
  Track track(file, file.oformat->video_codec);
  track.Frame->width = track.Encoder->width = movie.Width;
  track.Frame->height = track.Encoder->height = movie.Height;
  track.Frame->format = track.Encoder->pix_fmt = AV_PIX_FMT_YUV420P;
  track.Encoder->time_base = {1, movie.FrameRate};
  // Speed before size. Each encoder ignores the other's options.
  for (const auto& [option, value] :
       {std::pair("preset", "ultrafast"), {"deadline", "realtime"}, {"crf", "17"}}) {
    // The result is not checked, since an encoder without the option reports an error here.
    av_opt_set(track.Encoder->priv_data, option, value, 0);
  }
  track.Open();
  Check(av_frame_get_buffer(track.Frame.get(), 0), "allocate a picture");
  return track;
}

Track AddSoundTrack(AVFormatContext& file) {
  Track track(file, file.oformat->audio_codec);
  av_channel_layout_default(&track.Encoder->ch_layout, 1);
  av_channel_layout_default(&track.Frame->ch_layout, 1);
  track.Frame->format = track.Encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
  track.Encoder->sample_rate = SampleRate;
  track.Encoder->time_base = {1, SampleRate};
  av_opt_set(track.Encoder->priv_data, "aac_coder", "fast", 0);
  track.Open();
  // The encoder sets its frame size on opening, so the sample buffer cannot be sized earlier.
  track.Frame->nb_samples = track.Encoder->frame_size;
  Check(av_frame_get_buffer(track.Frame.get(), 0), "allocate sound");
  return track;
}

void EncodePictures(Track& track, const Movie& movie) {
  const Owned<SwsContext> converter(sws_getContext(movie.Width, movie.Height, AV_PIX_FMT_RGBA, movie.Width,
                                                   movie.Height, AV_PIX_FMT_YUV420P, SWS_FAST_BILINEAR,
                                                   nullptr, nullptr, nullptr));
  AVFrame& frame = *track.Frame;
  const auto rate = static_cast<float>(movie.FrameRate);
  // The pts counts frames, in the 1/FrameRate time base. At 24 a second, 2.5 seconds give frames 0
  // to 59, and 2.51 seconds (60.24 frames) add frame 60.
  for (frame.pts = 0; static_cast<float>(frame.pts) < movie.Seconds * rate; ++frame.pts) {
    const std::array<const std::uint8_t*, 4> planes{movie.Paint(static_cast<float>(frame.pts) / rate).data()};
    const std::array<int, 4> strides{4 * movie.Width};
    // The encoder may still hold the previous buffer. The frame then gets a new one, so a queued
    // picture is not overwritten.
    Check(av_frame_make_writable(&frame), "allocate a picture");
    sws_scale(converter.get(), planes.data(), strides.data(), 0, movie.Height, frame.data, frame.linesize);
    track.Encode(&frame);
  }
  track.Encode(nullptr);
}

void EncodeSound(Track& track, const Movie& movie) {
  AVFrame& frame = *track.Frame;
  const auto block = static_cast<std::size_t>(frame.nb_samples);
  // Sound goes out in whole blocks: of 10000 samples in blocks of 1024, the last block starts at
  // 8192 and the final 784 are left out. Sound shorter than the movie is padded with zeros.
  for (std::size_t start = 0; start + block <= Wave::ToSamples(movie.Seconds); start += block) {
    Check(av_frame_make_writable(&frame), "allocate sound");
    auto* const samples = reinterpret_cast<float*>(frame.data[0]);
    for (std::size_t i = 0; i < block; ++i)
      samples[i] = start + i < movie.Sound.Size() ? movie.Sound[start + i] : 0;
    frame.pts = static_cast<std::int64_t>(start);
    track.Encode(&frame);
  }
  track.Encode(nullptr);
}

}  // namespace

void WriteMovie(const std::filesystem::path& path, const Movie& movie) {
  static std::once_flag quieted;
  std::call_once(quieted, av_log_set_level, AV_LOG_ERROR);

  AVFormatContext* made = nullptr;
  Check(avformat_alloc_output_context2(&made, nullptr, nullptr, path.c_str()), "find a movie format");
  // Declared before the tracks so that it is destroyed after them, as they refer to it and to
  // streams it owns.
  const Owned<AVFormatContext> file(made);
  Track pictures = AddPictureTrack(*file, movie);
  std::optional<Track> sound;
  if (movie.Sound.Size() > 0) sound.emplace(AddSoundTrack(*file));

  Check(avio_open(&file->pb, path.c_str(), AVIO_FLAG_WRITE), "create a movie file");
  Check(avformat_write_header(file.get(), nullptr), "write a movie");
  EncodePictures(pictures, movie);
  if (sound) EncodeSound(*sound, movie);
  Check(av_write_trailer(file.get()), "finish a movie");
}

}  // namespace media
