/*
 * Reads one picture or sound stream of a movie through FFmpeg. Open finds the stream and sets up
 * its decoder; Next then pulls frames, calling FeedDecoder for as long as the decoder wants more
 * input. FFmpeg's error codes go through Check, which turns them into MovieError. Next reuses one
 * packet and one frame throughout, so a caller must be done with a frame before asking for
 * another.
 */
#include "engine/video/media_stream.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <array>
#include <mutex>

namespace engine {
namespace {

void Check(int result) {
  if (result >= 0) return;
  std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
  av_strerror(result, text.data(), text.size());
  throw MovieError(text.data());
}

}  // namespace

// FFmpeg's functions null the pointer they are given; here that is only the parameter.
void MediaStream::Free::operator()(AVFormatContext* file) const { avformat_close_input(&file); }
void MediaStream::Free::operator()(AVCodecContext* decoder) const { avcodec_free_context(&decoder); }
void MediaStream::Free::operator()(AVPacket* packet) const { av_packet_free(&packet); }
void MediaStream::Free::operator()(AVFrame* frame) const { av_frame_free(&frame); }

std::unique_ptr<MediaStream> MediaStream::Open(const std::filesystem::path& file, Kind kind) {
  static std::once_flag silenced;
  std::call_once(silenced, av_log_set_level, AV_LOG_QUIET);

  AVFormatContext* opened = nullptr;
  // Without the prefix a name that holds a colon would be read as an address.
  Check(avformat_open_input(&opened, ("file:" + file.string()).c_str(), nullptr, nullptr));
  auto stream = std::make_unique<MediaStream>();
  // Owned from here on, so that a later throw closes the file.
  stream->File_.reset(opened);
  Check(avformat_find_stream_info(opened, nullptr));
  const AVMediaType type = kind == Kind::Picture ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
  stream->Index_ = av_find_best_stream(opened, type, -1, -1, nullptr, 0);
  if (stream->Index_ < 0) return nullptr;
  stream->OpenDecoder();
  return stream;
}

void MediaStream::OpenDecoder() {
  for (AVStream* other : std::span(File_->streams, File_->nb_streams)) {
    // Spares the demuxer the packets of the other streams.
    if (other->index != Index_) other->discard = AVDISCARD_ALL;
  }
  const AVStream& stream = *File_->streams[Index_];
  const AVCodec* const codec = avcodec_find_decoder(stream.codecpar->codec_id);
  if (!codec) Check(AVERROR_DECODER_NOT_FOUND);
  Decoder_.reset(avcodec_alloc_context3(codec));
  Packet_.reset(av_packet_alloc());
  Frame_.reset(av_frame_alloc());
  Check(avcodec_parameters_to_context(Decoder_.get(), stream.codecpar));
  // Lets the decoder read packet times in the stream's own unit.
  Decoder_->pkt_timebase = stream.time_base;
  Check(avcodec_open2(Decoder_.get(), codec, nullptr));
}

const AVFrame* MediaStream::Next() {
  int result = 0;
  while ((result = avcodec_receive_frame(Decoder_.get(), Frame_.get())) == AVERROR(EAGAIN)) FeedDecoder();
  if (result == AVERROR_EOF) return nullptr;
  Check(result);
  return Frame_.get();
}

// Call it only when the decoder has asked for input, as it is then sure to accept a packet. A
// packet of another stream is dropped, and the loop in Next comes back for more.
void MediaStream::FeedDecoder() {
  // Reading does not release the previous packet's data, so it is let go first.
  av_packet_unref(Packet_.get());
  const int result = av_read_frame(File_.get(), Packet_.get());
  // No packet at the end makes the decoder give up the frames that it still holds.
  if (result == AVERROR_EOF) return Check(avcodec_send_packet(Decoder_.get(), nullptr));
  Check(result);
  if (Packet_->stream_index == Index_) Check(avcodec_send_packet(Decoder_.get(), Packet_.get()));
}

double MediaStream::TimeOf(const AVFrame& frame) const {
  // A frame without a time counts as the start.
  if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return 0;
  const AVStream& stream = *File_->streams[Index_];
  const int64_t start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
  // In units of 1/90000 s, a timestamp of 270000 with a start of 90000 gives 2 seconds.
  return static_cast<double>(frame.best_effort_timestamp - start) * av_q2d(stream.time_base);
}

double MediaStream::Duration() const {
  // The marker for an unknown length is negative, so this test catches it too.
  if (File_->duration <= 0) throw MovieError("its length is unknown");
  return static_cast<double>(File_->duration) / AV_TIME_BASE;
}

}  // namespace engine
