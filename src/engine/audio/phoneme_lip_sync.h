#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/lip_sync_data.h"

namespace engine {

/// Whatever else a face needs before its lips can move. The PhonemeLipSync beside it waits until it is ready.
class BlendSystem : public Component {
 public:
  bool IsReady() const { return IsReady_; }
  void OnFieldsWritten() override { OnSettingsChanged(); }

 protected:
  /// Also runs at creation.
  virtual void OnSettingsChanged() = 0;
  void MarkReady() { IsReady_ = true; }

 private:
  void OnCreate() override { OnSettingsChanged(); }

  bool IsReady_ = false;
};

/// Poses a mouth's bones through the phonemes of a line, after the animation. At rest it leaves them alone.
class PhonemeLipSync : public Component {
 public:
  /// How a bone differs from its rest pose in one phoneme.
  struct BonePose {
    static void Describe(Fields<BonePose>& fields);

    Phoneme Shape = Phoneme::Rest;
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale{1};
  };

  struct MouthBone {
    static void Describe(Fields<MouthBone>& fields);

    Ref<Object> Bone;
    std::vector<BonePose> Poses;
    BonePose Rest;  ///< Its local transform at creation.
  };

  static void Describe(Fields<PhonemeLipSync>& fields);

  void SetAudioSource(Ref<AudioSource> source) { Source_ = source; }
  /// Keeps step with what the source plays, and ends with it; an idle source is given the data's clip.
  /// With no source the line runs on game time.
  void Play(std::shared_ptr<const LipSyncData> data);
  /// The mouth eases shut. `stop_audio` cuts the source only while it still plays this line.
  void Stop(bool stop_audio);
  bool IsPlaying() const { return Data_ != nullptr; }

 private:
  void OnCreate() override;
  void OnDisable() override { Stop(false); }
  void OnLateUpdate() override;

  bool IsLineSounding() const;
  LipSyncData::Weights AdvanceLine();
  void PoseBones() const;

  std::vector<MouthBone> Bones_;
  Ref<AudioSource> Source_;
  std::shared_ptr<const LipSyncData> Data_;
  std::shared_ptr<const AudioClip> Followed_;  // null for a line with no sound
  float Elapsed_ = 0;
  LipSyncData::Weights Weights_{};
};

}  // namespace engine
