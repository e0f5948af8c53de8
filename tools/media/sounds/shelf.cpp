/*
 * Turns finished waves into 16-bit WAV files, and text into plain files, inside one folder that
 * the constructor creates. PutFamily goes through Put for each variation. Failed writes are thrown
 * as runtime_error, so callers need no checks.
 */
#include "media/sounds/shelf.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace media {

Shelf::Shelf(std::filesystem::path folder) : Folder_(std::move(folder)) {
  std::filesystem::create_directories(Folder_);
}

// Needs at least one channel, all of the same length and not all silent. One scale from the
// loudest sample of any channel keeps the stereo balance: a peak of 0.5 takes that sample to
// 16383.
void Shelf::Put(std::string_view id, float peak, const std::vector<Wave>& channels) const {
  float loudest = 0;
  for (const Wave& channel : channels) loudest = std::max(loudest, channel.Peak());
  const float scale = 32767 * peak / loudest;

  std::vector<std::int16_t> samples;
  samples.reserve(channels.size() * channels.front().Size());
  for (std::size_t i = 0; i < channels.front().Size(); ++i) {
    for (const Wave& channel : channels) samples.push_back(static_cast<std::int16_t>(channel[i] * scale));
  }

  const std::filesystem::path path = Folder_ / fmt::format("{0}.wav", id);
  SF_INFO info{};
  info.samplerate = SampleRate;
  info.channels = static_cast<int>(channels.size());
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  // sf_write_short counts single samples rather than frames, which matches the size of the
  // interleaved buffer.
  const bool written =
      file && sf_write_short(file, samples.data(), std::ssize(samples)) == std::ssize(samples);
  if (file) sf_close(file);
  if (!written) throw std::runtime_error("cannot write " + path.string());
}

void Shelf::PutFamily(std::string_view prefix, int first, int last, float peak,
                      const std::function<Wave(Dice&)>& make) const {
  for (int number = first; number <= last; ++number) {
    const std::string id = fmt::format("{0}{1:02}", prefix, number);
    // Seeding from the full id, such as "PieceTurn03", keeps existing variations unchanged when
    // the range grows. `last` is included.
    Dice dice(id);
    Put(id, peak, make(dice));
  }
}

void Shelf::PutText(const std::string& file_name, std::string_view text) const {
  std::ofstream file(Folder_ / file_name);
  // Flushing here brings a late write error to light while it can still be thrown; the destructor
  // would swallow it.
  if (!(file << text << std::flush))
    throw std::runtime_error("cannot write " + (Folder_ / file_name).string());
}

}  // namespace media
