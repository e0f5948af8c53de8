#pragma once

#include "game/frame/sound/sound_manager.h"
#include "game/frame/voice/partner_voice.h"
#include "support/folders.h"
#include "support/hearing.h"

namespace test {

/// Stands in for the partner's voice player: it notes each line, and a line ends when the test says so.
class RecordingVoice : public engine::Component, public game::PartnerVoice {
 public:
  void PlayVoice(std::string_view voice_id, float volume, engine::Callback<> on_finished) override;
  void EndLine() { std::exchange(OnFinished_, nullptr)(); }

  std::vector<std::string> Lines;
  float LastVolume = 0;

 private:
  engine::Callback<> OnFinished_;
};

/// A framework with the real mixer, a few channels, a listener on "Head", a registered voice on "Partner",
/// and these sounds of plain noise, each with a clip of its own name:
///   Short (0.5 s); Long, Step1, Step2 (SE), Music (BGM), Menu (SystemSE), Line (Voice), all 4 s;
///   Late (1 s of silence, then 1 s of noise).
struct SoundRig {
  enum class Ears { Shut, Open };

  explicit SoundRig(Ears ears = Ears::Shut, int channels = 4);

  engine::AudioSource& SourceOf(game::SoundHandle handle) const;

  TemporaryFolder Folder;
  TestGame Game{1, Folder.Path()};
  engine::Ref<game::SoundManager> Sounds;
  engine::Ref<RecordingVoice> Voice;
};

}  // namespace test
