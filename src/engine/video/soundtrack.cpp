/*
 * Decodes a movie's whole sound into memory in one go. The first frame fixes the format, and a
 * converter made from it turns each frame into 16-bit stereo, which is appended to one growing
 * buffer. An exception on the way ends as a content error and an empty result.
 */
#include "engine/video/soundtrack.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include "engine/core/log.h"
#include "engine/video/media_stream.h"

namespace engine {
namespace {

constexpr int32_t Stereo = 2;

struct FreeConverter {
  void operator()(SwrContext* converter) const { swr_free(&converter); }
};
using Converter = std::unique_ptr<SwrContext, FreeConverter>;

/// From a frame's layout and sample type to interleaved 16-bit stereo at the same rate.
Converter ConverterFor(const AVFrame& frame) {
  AVChannelLayout from = frame.ch_layout;
  AVChannelLayout to{};
  av_channel_layout_default(&to, Stereo);
  SwrContext* made = nullptr;
  swr_alloc_set_opts2(&made, &to, AV_SAMPLE_FMT_S16, frame.sample_rate, &from,
                      static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
  // Owned before the check, so that a converter whose initialisation fails is freed by the throw.
  Converter converter(made);
  if (!converter || swr_init(converter.get()) < 0) throw MovieError("its sound has an unknown layout");
  return converter;
}

}  // namespace

std::optional<AudioSamples> DecodeSoundtrack(const std::filesystem::path& file) try {
  const auto stream = MediaStream::Open(file, MediaStream::Kind::Sound);
  const AVFrame* frame = stream ? stream->Next() : nullptr;
  // A file with no sound and one whose sound holds no frame both end here, without a report.
  if (!frame) return std::nullopt;

  const Converter converter = ConverterFor(*frame);
  const auto layout = std::pair(frame->format, frame->ch_layout.nb_channels);
  AudioSamples samples{.Format = {.Channels = Stereo, .SampleRate = frame->sample_rate}};
  for (; frame; frame = stream->Next()) {
    if (std::pair(frame->format, frame->ch_layout.nb_channels) != layout)
      throw MovieError("its sound changes layout");
    const size_t filled = samples.Values.size();
    // The rate stays the same, so output is as long as input: a frame of 1024 samples adds 2048
    // values, left and right in turn.
    samples.Values.resize(filled + static_cast<size_t>(Stereo * frame->nb_samples));
    auto* output = reinterpret_cast<uint8_t*>(samples.Values.data() + filled);
    swr_convert(converter.get(), &output, frame->nb_samples,
                const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
    samples.Format.Frames += frame->nb_samples;
  }
  return samples;
} catch (const std::exception& error) {
  ContentError(file.string(), Format("cannot play this movie's sound: {0}", error.what()));
  return std::nullopt;
}

}  // namespace engine
