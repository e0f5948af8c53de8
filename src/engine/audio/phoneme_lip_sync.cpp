/*
 * Turns the phonemes of a line into bone transforms. Play picks the data and the clip to follow;
 * each late update takes the wanted weights at the source's play time, or on a clock of its own,
 * eases the current weights towards them and poses the bones from their rest. When the line ends,
 * its data is dropped and the weights ease to zero.
 */
#include "engine/audio/phoneme_lip_sync.h"

namespace engine {
namespace {

/// Weight per second. Quick enough for any syllable, yet a line that is cut does not snap the mouth shut.
constexpr float MouthSpeed = 12;

}  // namespace

void PhonemeLipSync::BonePose::Describe(Fields<BonePose>& fields) {
  fields.Add("phoneme", &BonePose::Shape).Required();
  fields.Add("position", &BonePose::Position);
  fields.Add("rotation", &BonePose::Rotation);
  fields.Add("scale", &BonePose::Scale);
}

void PhonemeLipSync::MouthBone::Describe(Fields<MouthBone>& fields) {
  fields.Add("bone", &MouthBone::Bone).Required();
  fields.Add("poses", &MouthBone::Poses);
}

void PhonemeLipSync::Describe(Fields<PhonemeLipSync>& fields) {
  fields.Add("bones", &PhonemeLipSync::Bones_);
  fields.Add("audioSource", &PhonemeLipSync::Source_);
}

void PhonemeLipSync::Play(std::shared_ptr<const LipSyncData> data) {
  // The old line ends even if the new one cannot start.
  Stop(false);
  const auto* const blend_system = Owner().GetComponent<BlendSystem>();
  if (!data || (blend_system && !blend_system->IsReady())) return;
  Data_ = std::move(data);
  Elapsed_ = 0;
  if (!Source_) return;
  if (!Source_->IsPlaying() && !Source_->IsPaused()) {
    Source_->SetClip(Data_->Clip);
    Source_->Play();
  }
  // Read after SetClip, so that a later change of clip on the source ends the line.
  Followed_ = Source_->Clip();
}

void PhonemeLipSync::Stop(bool stop_audio) {
  // Must come before Followed_ is cleared, since the check compares against it.
  if (stop_audio && IsLineSounding()) Source_->Stop();
  Data_ = nullptr;
  Followed_ = nullptr;
}

void PhonemeLipSync::OnCreate() {
  for (MouthBone& mouth : Bones_) {
    if (const Object* bone = mouth.Bone.Get()) {
      mouth.Rest = {
          .Position = bone->LocalPosition(), .Rotation = bone->LocalRotation(), .Scale = bone->LocalScale()};
    }
  }
}

void PhonemeLipSync::OnLateUpdate() {
  constexpr LipSyncData::Weights Shut{};
  // MoveTowards lands exactly on zero, so this comparison works. The frame that gets there still
  // poses the bones, which returns them to rest.
  if (!IsPlaying() && Weights_ == Shut) return;
  const LipSyncData::Weights wanted = IsPlaying() ? AdvanceLine() : Shut;
  // A full swing takes 1/12 of a second: at 60 frames a second, 0.2 a frame.
  for (size_t i = 0; i < Weights_.size(); ++i)
    Weights_[i] = MoveTowards(Weights_[i], wanted[i], MouthSpeed * Time::Delta());
  PoseBones();
}

bool PhonemeLipSync::IsLineSounding() const {
  return Followed_ && Source_ && Source_->Clip() == Followed_ &&
         (Source_->IsPlaying() || Source_->IsPaused());
}

LipSyncData::Weights PhonemeLipSync::AdvanceLine() {
  const bool is_sounding = IsLineSounding();
  Elapsed_ = is_sounding ? Source_->PlayTime() : Elapsed_ + Time::Delta();
  // A followed sound that stops ends the line before its length is up.
  if (Elapsed_ < Data_->Length && (is_sounding || !Followed_)) return Data_->WeightsAt(Elapsed_);
  Stop(false);
  return {};
}

void PhonemeLipSync::PoseBones() const {
  for (const MouthBone& mouth : Bones_) {
    if (!mouth.Bone) continue;
    // Starting from rest, not from the current transform, keeps offsets from piling up over
    // frames.
    BonePose sum = mouth.Rest;
    for (const BonePose& pose : mouth.Poses) {
      const float weight = Weights_.at(static_cast<size_t>(pose.Shape));
      sum.Position += weight * pose.Position;
      sum.Rotation *= Lerp(Quaternion(), pose.Rotation, weight);
      // A pose's scale is a factor on rest: weight 0.5, pose 1.2 and rest 2 give 2.2.
      sum.Scale += weight * (pose.Scale - 1.0f) * mouth.Rest.Scale;
    }
    mouth.Bone->SetLocalPosition(sum.Position);
    mouth.Bone->SetLocalRotation(sum.Rotation);
    mouth.Bone->SetLocalScale(sum.Scale);
  }
}

}  // namespace engine
