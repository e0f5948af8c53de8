#pragma once

#include <filesystem>
#include <memory>

#include "engine/assets/model.h"
#include "engine/video/media_stream.h"

struct SwsContext;

namespace engine {

/// Turns a movie's frames into RGBA images, on one thread at a time. It throws MovieError.
class PictureReader {
 public:
  explicit PictureReader(const std::filesystem::path& file);

  /// Seconds.
  double Length() const { return Length_; }
  /// Fills `image`, at the size that it has, from the first frame that is not due before `time`, and answers
  /// when that frame is due. None at the end.
  std::optional<double> Read(double time, ImageData& image);

 private:
  struct FreeScaler {
    void operator()(SwsContext* scaler) const;
  };

  void Convert(const AVFrame& frame, ImageData& image);

  std::unique_ptr<MediaStream> Stream_;
  std::unique_ptr<SwsContext, FreeScaler> Scaler_;
  double Length_ = 0;
};

}  // namespace engine
