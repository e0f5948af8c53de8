#include "engine/video/picture_reader.h"

extern "C" {
#include <libavutil/cpu.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <cstring>

namespace engine {
namespace {

/// The scaler's vector code writes in blocks, which may end past the last pixel.
constexpr size_t ScalerOverrun = 64;

}  // namespace

void PictureReader::FreeScaler::operator()(SwsContext* scaler) const { sws_freeContext(scaler); }

PictureReader::PictureReader(const std::filesystem::path& file)
    : Stream_(MediaStream::Open(file, MediaStream::Kind::Picture)) {
  if (!Stream_) throw MovieError("it has no picture");
  Length_ = Stream_->Duration();
}

std::optional<double> PictureReader::Read(double time, ImageData& image) {
  while (const AVFrame* const frame = Stream_->Next()) {
    const double due = Stream_->TimeOf(*frame);
    if (due < time) continue;
    Convert(*frame, image);
    return due;
  }
  return std::nullopt;
}

void PictureReader::Convert(const AVFrame& frame, ImageData& image) {
  Scaler_.reset(sws_getCachedContext(Scaler_.release(), frame.width, frame.height,
                                     static_cast<AVPixelFormat>(frame.format), image.Width, image.Height,
                                     AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!Scaler_) throw MovieError("its picture cannot be scaled");
  const int* const colors =
      sws_getCoefficients(frame.colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT);
  constexpr int Unchanged = 1 << 16;
  sws_setColorspaceDetails(Scaler_.get(), colors, frame.color_range == AVCOL_RANGE_JPEG, colors, 1, 0,
                           Unchanged, Unchanged);

  // The scaler's vector code stores each row at the alignment that it asks for, which the pixels' allocator
  // gives the first: rows are spaced to it here and closed up afterwards.
  const auto height = static_cast<size_t>(image.Height);
  const size_t row = size_t{4} * static_cast<size_t>(image.Width);
  const size_t alignment = av_cpu_max_align();
  const size_t stride = (row + alignment - 1) / alignment * alignment;
  image.Pixels.resize(stride * height + ScalerOverrun);
  uint8_t* const pixels = image.Pixels.data();
  const std::array<uint8_t*, 4> planes{pixels};
  const std::array<int, 4> strides{static_cast<int>(stride)};
  sws_scale(Scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data());
  if (stride != row) {
    for (size_t y = 1; y < height; ++y) std::memmove(pixels + y * row, pixels + y * stride, row);
  }
  image.Pixels.resize(row * height);
}

}  // namespace engine
