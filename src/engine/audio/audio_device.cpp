/*
 * Plays buffers through OpenAL, on a sound card or into memory. Handles owns the device, its
 * context and one reverb slot with its send filter, which the voices share; each Buffer and Voice
 * owns a single OpenAL object and deletes it. Opening a device makes its context current, and the
 * later calls that create or change buffers and voices rely on that. A voice's mix is cached, and
 * SendMix passes it on whole.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <dlfcn.h>

#include <array>
#include <cstdlib>

namespace engine {
namespace {

/// The highest gain that a voice may have: the spatializer can amplify.
constexpr float LoudestGain = 16;

// The formats are all 16-bit, to match the int16_t samples. Any channel count other than 4 or 2 is
// taken as mono.
ALenum FormatOf(const AudioFormat& format) {
  if (format.Channels == AudioFormat::AmbisonicChannels) return AL_FORMAT_BFORMAT3D_16;
  return format.Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

// OpenAL is right-handed and looks along -z by default, so (0, 0, 1) becomes (0, 0, -1), straight
// ahead.
Vector3 RightHanded(Vector3 direction) { return {direction.x, direction.y, -direction.z}; }

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// With no sound card OpenAL and ALSA print a screenful of errors, where the game's own notice is enough.
void QuietenDrivers() {
  // The last argument keeps a log level that the environment already sets.
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  void* const alsa = dlopen("libasound.so.2", RTLD_NOW);  // stays loaded, and keeps the handler for OpenAL
  // Looked up at run time, so a system without ALSA just skips this.
  if (void* const set_handler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(set_handler)(IgnoreAlsaError);
  }
}

}  // namespace

struct AudioDevice::Handles {
  /// Takes over the device, which may be null. Null when it gives no context.
  static std::unique_ptr<Handles> Open(ALCdevice* device, const ALCint* attributes) {
    ALCcontext* const context = device ? alcCreateContext(device, attributes) : nullptr;
    if (context) return std::make_unique<Handles>(device, context);
    // The device belongs to this function even on failure, so the callers have nothing to close.
    if (device) alcCloseDevice(device);
    return nullptr;
  }

  Handles(ALCdevice* device, ALCcontext* context) : Device(device), Context(context) {
    alcMakeContextCurrent(Context);
    alDistanceModel(AL_NONE);  // the sources work out their own attenuation
    alGenFilters(1, &SendFilter);
    alFilteri(SendFilter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alGenEffects(1, &ReverbEffect);
    alEffecti(ReverbEffect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    alGenAuxiliaryEffectSlots(1, &ReverbSlot);
  }

  ~Handles() {
    // These need the context, so they go before it. A slot that a source still feeds cannot be
    // deleted, which is one reason why voices must be gone by now.
    alDeleteAuxiliaryEffectSlots(1, &ReverbSlot);
    alDeleteEffects(1, &ReverbEffect);
    alDeleteFilters(1, &SendFilter);
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(Context);
    alcCloseDevice(Device);
  }

  ALCdevice* Device;
  ALCcontext* Context;
  ALuint SendFilter = 0;  // copied by each voice that attaches it, so one serves all
  ALuint ReverbEffect = 0;
  ALuint ReverbSlot = 0;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSoundCard() {
  QuietenDrivers();
  // Attributes are pairs of name and value, ended by a 0.
  constexpr std::array Attributes{ALC_HRTF_SOFT, ALC_TRUE, 0};
  auto handles = Handles::Open(alcOpenDevice(nullptr), Attributes.data());
  // The constructor is private, out of reach of std::make_unique.
  return std::unique_ptr<AudioDevice>(handles ? new AudioDevice(std::move(handles)) : nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  // Stereo floats, because Render hands its span to the device as it is.
  constexpr std::array Attributes{ALC_HRTF_SOFT,
                                  ALC_TRUE,
                                  ALC_FREQUENCY,
                                  LoopbackRate,
                                  ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  0};
  auto handles = Handles::Open(alcLoopbackOpenDeviceSOFT(nullptr), Attributes.data());
  return std::unique_ptr<AudioDevice>(handles ? new AudioDevice(std::move(handles)) : nullptr);
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : Handles_(std::move(handles)) {}

// Defined here because Handles is incomplete in the header, and its deletion needs the full type.
AudioDevice::~AudioDevice() = default;

void AudioDevice::SetReverb(const Reverb& reverb) {
  // Reverb_ starts at level 0, so a first call with the default values sends nothing. The slot
  // then has no effect attached and is just as silent.
  if (reverb == Reverb_) return;
  Reverb_ = reverb;
  alEffectf(Handles_->ReverbEffect, AL_REVERB_DECAY_TIME, reverb.DecayTime);
  // A slot copies the effect's parameters when it is attached, so a new decay time is heard only
  // after attaching it again.
  alAuxiliaryEffectSloti(Handles_->ReverbSlot, AL_EFFECTSLOT_EFFECT,
                         static_cast<ALint>(Handles_->ReverbEffect));
  alAuxiliaryEffectSlotf(Handles_->ReverbSlot, AL_EFFECTSLOT_GAIN, reverb.Level);
}

void AudioDevice::Render(std::span<float> stereo) {
  // The count is in pairs: 960 floats are 480 of them, or 10 ms at the loopback rate.
  alcRenderSamplesSOFT(Handles_->Device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

AudioDevice::Buffer::Buffer(const AudioSamples& samples) {
  alGenBuffers(1, &Id_);
  // OpenAL copies the samples, so they may be freed afterwards. The size is in bytes: 480 stereo
  // frames are 960 values and 1920 bytes.
  alBufferData(Id_, FormatOf(samples.Format), samples.Values.data(),
               static_cast<ALsizei>(std::span(samples.Values).size_bytes()), samples.Format.SampleRate);
}

AudioDevice::Buffer::~Buffer() { alDeleteBuffers(1, &Id_); }

AudioDevice::Voice::Voice(const AudioDevice& device, std::shared_ptr<const Buffer> buffer,
                          const VoiceMix& mix, double start_time)
    : Device_(device), Buffer_(std::move(buffer)), Mix_(mix) {
  alGenSources(1, &Id_);
  alSourcei(Id_, AL_BUFFER, static_cast<ALint>(Buffer_->Id_));
  // Positions are measured from the listener, as the directions of a VoiceMix already are.
  alSourcei(Id_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(Id_, AL_MAX_GAIN, LoudestGain);
  alSourcef(Id_, AL_SEC_OFFSET, static_cast<float>(start_time));
  // Sent before the start, or the first moments would sound with OpenAL's default gain and place.
  SendMix();
  alSourcePlay(Id_);
}

// The source goes before the member Buffer_ is released: OpenAL refuses to delete a buffer that a
// source still uses.
AudioDevice::Voice::~Voice() { alDeleteSources(1, &Id_); }

void AudioDevice::Voice::SetMix(const VoiceMix& mix) {
  if (mix == Mix_) return;
  Mix_ = mix;
  SendMix();
}

void AudioDevice::Voice::SetPaused(bool paused) {
  if (paused == Paused_) return;
  Paused_ = paused;
  if (paused) return alSourcePause(Id_);
  // Playing a voice that had run out before the pause would start it again.
  ALint state = AL_STOPPED;
  alGetSourcei(Id_, AL_SOURCE_STATE, &state);
  // Pausing does nothing to a stopped source, so this state means that the pause really
  // interrupted it.
  if (state == AL_PAUSED) alSourcePlay(Id_);
}

void AudioDevice::Voice::SendMix() const {
  const bool is_placed = !IsZero(Mix_.Direction);
  const Vector3 position = RightHanded(Mix_.Direction);
  const Vector3 front = RightHanded(Mix_.FieldRotation * Axis::Forward);
  const Vector3 up = RightHanded(Mix_.FieldRotation * Axis::Up);
  // OpenAL expects the forward vector and then the up vector, as six floats.
  const std::array orientation{front.x, front.y, front.z, up.x, up.y, up.z};
  alSourcef(Id_, AL_GAIN, Mix_.Gain);
  alSourcei(Id_, AL_LOOPING, Mix_.Loop);
  // Set explicitly, since by default only mono sounds are spatialized. A sound without a place
  // goes straight to the output channels instead.
  alSourcei(Id_, AL_SOURCE_SPATIALIZE_SOFT, is_placed);
  alSourcei(Id_, AL_DIRECT_CHANNELS_SOFT, !is_placed);
  // With the distance model off, the position gives only a direction; any loss over distance must
  // already be in the gain.
  alSource3f(Id_, AL_POSITION, position.x, position.y, position.z);
  // The source is at distance 1, so a radius of 1 just reaches the listener.
  alSourcef(Id_, AL_SOURCE_RADIUS, is_placed ? Mix_.Spread : 0);
  alSourcefv(Id_, AL_ORIENTATION, orientation.data());

  const Handles& handles = *Device_.Handles_;
  // The shared filter still holds the gain of the last voice sent, so it is set right before
  // attaching. The source copies it then, and a later change needs another attach.
  alFilterf(handles.SendFilter, AL_LOWPASS_GAIN, Mix_.ReverbSend);
  alSource3i(Id_, AL_AUXILIARY_SEND_FILTER, static_cast<ALint>(handles.ReverbSlot), 0,
             static_cast<ALint>(handles.SendFilter));
}

}  // namespace engine
