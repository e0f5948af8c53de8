/*
 * Polls the IK in each update and, when it reports the animator bug, rebinds the body's animator
 * one frame later and then resets the IK.
 */
#include "game/player/body/player_patient.h"

#include "engine/animation/animator.h"
#include "game/player/body/player_ik.h"

namespace game {

void PlayerPatient::Describe(engine::Fields<PlayerPatient>& fields) {
  fields.Add("_BodyAnimator", &PlayerPatient::BodyAnimator_).Required();
  fields.Add("_IK", &PlayerPatient::IK_).Required();
}

void PlayerPatient::OnUpdate() {
  // The running check comes first, so a report during the one-frame wait starts no second
  // sequence.
  if (!RequestRebind_.IsRunning() && IK_->IsOccurredAnimatorBug()) RequestRebind_ = Run(CoRebind());
}

engine::Sequence PlayerPatient::CoRebind() {
  co_await engine::NextFrame();
  BodyAnimator_->Rebind();
  Log::Info("<PlayerPatient> BodyAnimator Rebinded !");
  IK_->ResetIK();
}

}  // namespace game
