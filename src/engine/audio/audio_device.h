#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/audio_file.h"
#include "engine/core/math.h"

namespace engine {

/// The room's echo.
struct Reverb {
  bool operator==(const Reverb&) const = default;

  float Level = 0;      ///< 0..1
  float DecayTime = 1;  ///< Seconds.
};

/// How one sound reaches the ears. Directions are in the listener's space.
struct VoiceMix {
  bool operator==(const VoiceMix&) const = default;

  float Gain = 1;
  Vector3 Direction;         ///< A unit vector; zero for a sound that has no place.
  float Spread = 0;          ///< 0 is a point, 1 fills half the world.
  Quaternion FieldRotation;  ///< Turns a sound field.
  float ReverbSend = 0;
  bool Loop = false;
};

/// OpenAL: stereo out, through a head-related transfer function. One device is open at a time, and it
/// outlives its buffers and voices.
class AudioDevice {
 public:
  static constexpr int32_t LoopbackRate = 48000;

  /// Samples that the device holds.
  class Buffer {
   public:
    explicit Buffer(const AudioSamples& samples);
    Buffer(const Buffer&) = delete;
    ~Buffer();

   private:
    friend AudioDevice;
    uint32_t Id_ = 0;
  };

  /// Plays one buffer, from its making to its end or its destruction.
  class Voice {
   public:
    Voice(const AudioDevice& device, std::shared_ptr<const Buffer> buffer, const VoiceMix& mix,
          double start_time);
    Voice(const Voice&) = delete;
    ~Voice();

    void SetMix(const VoiceMix& mix);
    void SetPaused(bool paused);

   private:
    void SendMix() const;

    const AudioDevice& Device_;
    std::shared_ptr<const Buffer> Buffer_;
    VoiceMix Mix_;
    uint32_t Id_ = 0;
    bool Paused_ = false;
  };

  /// Null when there is no sound card.
  static std::unique_ptr<AudioDevice> OpenSoundCard();
  /// A device whose time moves only by Render.
  static std::unique_ptr<AudioDevice> OpenLoopback();
  ~AudioDevice();

  void SetReverb(const Reverb& reverb);
  /// Mixes the next left and right pairs of a loopback device.
  void Render(std::span<float> stereo);

 private:
  struct Handles;

  explicit AudioDevice(std::unique_ptr<Handles> handles);

  std::unique_ptr<Handles> Handles_;
  Reverb Reverb_;
};

}  // namespace engine
