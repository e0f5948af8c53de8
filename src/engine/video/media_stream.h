#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;

namespace engine {

/// A movie that cannot be read.
class MovieError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The decoded frames of a movie file's picture or sound, in order. Every call may throw MovieError.
class MediaStream {
 public:
  enum class Kind { Picture, Sound };

  /// Null when the file has no stream of that kind.
  static std::unique_ptr<MediaStream> Open(const std::filesystem::path& file, Kind kind);

  /// The next frame, valid until the next call; null at the end.
  const AVFrame* Next();
  /// When a frame is due, in seconds from the stream's start.
  double TimeOf(const AVFrame& frame) const;
  /// The whole movie's, in seconds.
  double Duration() const;

 private:
  struct Free {
    void operator()(AVFormatContext* file) const;
    void operator()(AVCodecContext* decoder) const;
    void operator()(AVPacket* packet) const;
    void operator()(AVFrame* frame) const;
  };

  void OpenDecoder();
  void FeedDecoder();

  std::unique_ptr<AVFormatContext, Free> File_;
  std::unique_ptr<AVCodecContext, Free> Decoder_;
  std::unique_ptr<AVPacket, Free> Packet_;
  std::unique_ptr<AVFrame, Free> Frame_;
  int Index_ = -1;
};

}  // namespace engine
