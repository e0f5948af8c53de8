/*
 * Compares the line between two rope nodes with the line they had when this was enabled, and plays
 * a sound once the angle between them is large enough. Disabling and enabling it again takes a new
 * reference line and allows another sound.
 */
#include "game/stage/ropes/play_se_by_rope_swing.h"

#include "game/frame/sound/sound_agent.h"

namespace game {

void PlaySEByRopeSwing::Describe(engine::Fields<PlaySEByRopeSwing>& fields) {
  fields.Add("_StartNode", &PlaySEByRopeSwing::StartNode_);
  fields.Add("_EndNode", &PlaySEByRopeSwing::EndNode_).Note("under the same parent as the start");
  fields.Add("_SoundAgent", &PlaySEByRopeSwing::SoundAgent_);
  fields.Add("_SoundId", &PlaySEByRopeSwing::SoundId_);
  fields.Add("_SoundVolume", &PlaySEByRopeSwing::SoundVolume_);
  fields.Add("_PlaySESwingAngle", &PlaySEByRopeSwing::PlaySESwingAngle_).Note("degrees, up to 180");
}

void PlaySEByRopeSwing::OnCreate() {
  if (SoundVolume_ <= 0)
    Log::Warning("RopeSwingChecker={0}：再生するSEの音量が0以下に設定されています", Name());
  // Warns only; the angle is used as it stands.
  if (PlaySESwingAngle_ <= 0 || PlaySESwingAngle_ > 180) {
    Log::Warning("RopeSwingChecker={0}：SEを再生する角度が無効な値です", Name());
  }
}

void PlaySEByRopeSwing::OnEnable() {
  PlayedSE_ = false;
  if (!StartNode_ || !EndNode_) return Log::Warning("RopeSwingChecker={0}: it lacks a node", Name());
  InitialStartToEndVector_ = engine::Normalized(StartToEnd());
}

void PlaySEByRopeSwing::OnUpdate() {
  if (PlayedSE_ || !StartNode_ || !EndNode_) return;
  if (engine::Angle(InitialStartToEndVector_, StartToEnd()) < PlaySESwingAngle_) return;
  // A busy agent leaves PlayedSE_ unset, so later frames try again while the rope is still far
  // enough out.
  if (!SoundAgent_ || SoundAgent_->IsPlaying()) return;
  SoundAgent_->Play3D(SoundId_, SoundVolume_);
  PlayedSE_ = true;
}

Vector2 PlaySEByRopeSwing::StartToEnd() const {
  // Local positions under one parent leave out that parent's own movement.
  return Vector2(EndNode_->LocalPosition() - StartNode_->LocalPosition());
}

}  // namespace game
