/*
 * Builds WAV files of noise in memory, and judges loudness from the samples that the audio system
 * has rendered. Listen turns those samples into a level for each ear, and Decibels compares two
 * such levels.
 */
#include "support/hearing.h"

#include <random>

#include "engine/audio/audio_system.h"
#include "game/frame/sound/sound_manager.h"

namespace test {
namespace {

constexpr uint32_t Rate = 8000;

// Writes the lowest byte first, as WAV wants: 8000 in four bytes becomes 40 1F 00 00.
void Append(std::string& bytes, size_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

}  // namespace

std::string NoiseFile(float seconds, const std::vector<float>& gains, float silence) {
  // The generator starts from its default seed, so equal arguments give equal bytes.
  std::minstd_rand random;
  std::string samples;
  for (float frame = 0; frame < seconds * Rate; ++frame) {
    const float value = frame < silence * Rate ? 0 : (random() & 256) ? 3000 : -3000;
    for (float gain : gains) Append(samples, static_cast<uint16_t>(static_cast<int16_t>(value * gain)), 2);
  }
  std::string bytes = "RIFF";
  // The size counts all that follows this field: 4 bytes of WAVE, 24 of the format chunk, 8 of the
  // data header, then the samples.
  Append(bytes, 36 + samples.size(), 4);
  bytes += "WAVEfmt ";
  Append(bytes, 16, 4);
  Append(bytes, 1, 2);  // plain PCM
  Append(bytes, gains.size(), 2);
  Append(bytes, Rate, 4);
  Append(bytes, Rate * 2 * gains.size(), 4);
  Append(bytes, 2 * gains.size(), 2);
  Append(bytes, 16, 2);
  bytes += "data";
  Append(bytes, samples.size(), 4);
  return bytes + samples;
}

void OpenEars() { engine::Global<engine::AudioSystem>().Open(engine::AudioOutput::Loopback); }

Loudness Listen(TestGame& game, Duration duration) {
  auto& audio = engine::Global<engine::AudioSystem>();
  game.Step(3);
  // Throws away what was mixed up to here, so that only the given duration is measured.
  audio.TakeRendered();
  game.Run(duration);
  const std::vector<float> stereo = audio.TakeRendered();
  std::array<float, 2> energy{};
  for (size_t i = 0; i < stereo.size(); ++i) energy[i % 2] += stereo[i] * stereo[i];
  const float count = static_cast<float>(stereo.size()) / 2;
  return {std::sqrt(energy[0] / count), std::sqrt(energy[1] / count)};
}

float Decibels(const Loudness& level, const Loudness& reference) {
  // Equal levels give 0, and a doubled one about 6.
  return 20 * std::log10(level.Both() / reference.Both());
}

float MixerGain(std::string_view group) {
  engine::AudioMixer& mixer = engine::Global<engine::AudioSystem>().Mixer();
  return mixer.GainOf(&*mixer.FindGroup(group));
}

std::vector<std::string> PlayingSounds() {
  std::vector<std::string> names;
  for (const game::SoundChannel& channel : game::SoundManager::Instance()->Channels()) {
    if (channel.IsBusy() && channel.Source->Clip()) names.push_back(channel.Source->Clip()->Name());
  }
  return names;
}

}  // namespace test
