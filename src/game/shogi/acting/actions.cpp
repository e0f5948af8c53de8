/*
 * Carries out the steps that a command queues. Each step defined here acts once, on a piece, a
 * sound, a voice player or the partner's gaze, and returns true so that the command drops it. A
 * missing object counts as done, because a false result would hold up the command and the whole
 * queue behind it.
 */
#include "game/shogi/acting/actions.h"

#include "game/body/ik/ik_manager.h"
#include "game/frame/sound/global_group_id.h"
#include "game/frame/sound/sound_manager.h"
#include "game/partner/partner.h"

namespace game::DobutsuShogi {
namespace {

void PlaySound(std::string_view group_id, Vector3 position, Quaternion rotation) {
  if (SoundManager::IsExists())
    SoundManager::Instance()->Play3D(GlobalGroupId::Resolve(group_id), position, rotation);
}

}  // namespace

VoicePlayListPlayer::PlayList MakeVoiceList(std::span<const std::string> voice_ids) {
  constexpr float Interval = 0.8f;
  return VoicePlayListSO::CreatePlayListSO(voice_ids, Interval, 0);
}

bool PickPieceAction::Execute() {
  if (!Object_) return true;
  Object& piece = Object_->Owner();
  piece.SetActive(true);
  const Ref<PortableObject> portable = Object_->GetPortableObject();
  if (portable && AttachHand_) portable->Attach(AttachHand_, {}, LocalRotation_);
  PlaySound(SEID_, piece.Position(), piece.Rotation());
  return true;
}

bool PutPieceAction::Execute() {
  if (!Object_) return true;
  // Let go first, so that the piece no longer hangs on the hand when its final pose is applied.
  if (const Ref<PortableObject> portable = Object_->GetPortableObject()) portable->Detach(false);
  Pose_.ApplyTo(Object_->Owner());
  PlaySound(SEID_, Pose_.Position, Object_->Owner().Rotation());
  return true;
}

bool PlaySEAction::Execute() {
  PlaySound(SEID_, Pose_.Position, Pose_.Rotation);
  return true;
}

bool PlayVoiceAction::Execute() {
  if (VoicePlayListPlayer_ && VoicePlayList_) VoicePlayListPlayer_->Play(VoicePlayList_);
  return true;
}

bool LookAction::Execute() {
  if (!Partner::IsExists()) return true;
  Partner& partner = *Partner::Instance();
  // Her own look control is off before the target is set, and comes back only after the target is
  // cleared.
  if (Target_) partner.SetLookAtAIEnabled(false);
  partner.IK()->SetLookAtTarget(Target_, -1);
  if (!Target_) partner.SetLookAtAIEnabled(true);
  return true;
}

bool CallbackAction::Execute() {
  Callback_();
  return true;
}

}  // namespace game::DobutsuShogi
