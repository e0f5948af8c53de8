// The steps of which an acting character's commands are made.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/frame/voice/voice_play_list_player.h"
#include "game/shogi/table/piece_object.h"

namespace game::DobutsuShogi {

/// The lines one after another, with a breath between them. Null for no ids.
VoicePlayListPlayer::PlayList MakeVoiceList(std::span<const std::string> voice_ids);

class IAction {
 public:
  virtual ~IAction() = default;

  /// False asks to be run again in the next frame.
  virtual bool Execute() = 0;
};

/// Takes a piece into the hand, and shows it if it was hidden.
class PickPieceAction final : public IAction {
 public:
  PickPieceAction(Ref<Object> attach_hand, Ref<PieceObject> object, Quaternion local_rotation,
                  std::string_view se_id)
      : AttachHand_(attach_hand), Object_(object), LocalRotation_(local_rotation), SEID_(se_id) {}
  bool Execute() override;

 private:
  Ref<Object> AttachHand_;
  Ref<PieceObject> Object_;
  Quaternion LocalRotation_;
  std::string SEID_;
};

/// Lets go of a piece, exactly in its place.
class PutPieceAction final : public IAction {
 public:
  PutPieceAction(Ref<PieceObject> object, const PiecePose& pose, std::string_view se_id)
      : Object_(object), Pose_(pose), SEID_(se_id) {}
  bool Execute() override;

 private:
  Ref<PieceObject> Object_;
  PiecePose Pose_;
  std::string SEID_;
};

class PlaySEAction final : public IAction {
 public:
  PlaySEAction(const PiecePose& pose, std::string_view se_id) : Pose_(pose), SEID_(se_id) {}
  bool Execute() override;

 private:
  PiecePose Pose_;
  std::string SEID_;
};

class PlayVoiceAction final : public IAction {
 public:
  PlayVoiceAction(Ref<VoicePlayListPlayer> player, std::span<const std::string> voice_ids)
      : VoicePlayListPlayer_(player), VoicePlayList_(MakeVoiceList(voice_ids)) {}
  bool Execute() override;

 private:
  Ref<VoicePlayListPlayer> VoicePlayListPlayer_;
  VoicePlayListPlayer::PlayList VoicePlayList_;
};

class WaitVoiceAction final : public IAction {
 public:
  explicit WaitVoiceAction(Ref<VoicePlayListPlayer> player) : VoicePlayListPlayer_(player) {}
  bool Execute() override { return !VoicePlayListPlayer_ || !VoicePlayListPlayer_->IsPlaying(); }

 private:
  Ref<VoicePlayListPlayer> VoicePlayListPlayer_;
};

/// Holds the partner's gaze on a target; with none, gives it back to her.
class LookAction final : public IAction {
 public:
  explicit LookAction(Ref<Object> target = nullptr) : Target_(target) {}
  bool Execute() override;

 private:
  Ref<Object> Target_;
};

class CallbackAction final : public IAction {
 public:
  explicit CallbackAction(engine::Callback<> callback) : Callback_(std::move(callback)) {}
  bool Execute() override;

 private:
  engine::Callback<> Callback_;
};

}  // namespace game::DobutsuShogi
