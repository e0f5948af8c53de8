/*
 * Clears the table by playing a queue of timelines one after another, each started when the one
 * before it stops. StartClear fills the queue and starts the first; when the queue runs out, the
 * clean-up is finished as soon as the clearer's animator is no longer blending. The view polls
 * IsFinished and sets up the next game only then. Meanwhile each update hides pieces that have
 * dropped too far.
 */
#include "game/shogi/table/piece_clearer.h"

#include "game/frame/characters/reference_resolver.h"
#include "game/shogi/table/dobutsu_shogi_view.h"

namespace game::DobutsuShogi {

void PieceClearer::Describe(engine::Fields<PieceClearer>& fields) {
  fields.Add("_Clearer", &PieceClearer::Clearer_).Note("unless it is the partner");
  fields.Add("_UsePartner", &PieceClearer::UsePartner_);
  fields.Add("_View", &PieceClearer::View_).Required();
  fields.Add("_PieceBox", &PieceClearer::PieceBox_);
  fields.Add("_ClearStartTimeline", &PieceClearer::ClearStartTimeline_);
  fields.Add("_Clear1PTimeline", &PieceClearer::Clear1PTimeline_);
  fields.Add("_Clear2PTimeline", &PieceClearer::Clear2PTimeline_);
  fields.Add("_ClearBoardTimeline", &PieceClearer::ClearBoardTimeline_);
}

// This order serves only to attach and detach the handlers; the order of play is set in
// StartClear.
std::array<PieceClearer::Director, 4> PieceClearer::Timelines() const {
  return {ClearStartTimeline_, Clear1PTimeline_, Clear2PTimeline_, ClearBoardTimeline_};
}

void PieceClearer::OnCreate() {
  for (const Director& timeline : Timelines()) {
    if (!timeline) continue;
    // The timelines' objects stay switched off until Pop reaches them, and are switched off again
    // when they stop.
    timeline->Owner().SetActive(false);
    timeline->Stopped().Add(this, &PieceClearer::OnTimelineStopped);
  }
  if (ClearStartTimeline_) ClearStartTimeline_->SetReferenceValue("ATTACH_OBJECT", PieceBox_);
}

void PieceClearer::OnStart() {
  if (UsePartner_) {
    ClearerAnimator_ = ReferenceResolver::GetAnimator(ReferenceResolver::Type::Partner);
    ClearerSkeletonRoot_ = ReferenceResolver::GetSkeletonRoot(ReferenceResolver::Type::Partner);
  } else if (Clearer_) {
    ClearerAnimator_ = Clearer_->GetComponentInChildren<engine::Animator>();
    ClearerSkeletonRoot_ = Clearer_->GetComponentInChildren<SkeletonRoot>();
  }
  if (!ClearerAnimator_) Log::Warning("{0}: there is nobody to clear the table", Name());
}

void PieceClearer::OnDestroy() {
  for (const Director& timeline : Timelines()) {
    if (timeline) timeline->Stopped().RemoveAll(this);
  }
}

void PieceClearer::StartClear() {
  PlayDirectors_.clear();
  IsWaitTransition_ = IsFinished_ = false;
  if (ClearStartTimeline_)
    ClearStartTimeline_->SetReferenceValue(SKELETONROOT_RESOLVER_NAME, ClearerSkeletonRoot_);
  List(ClearStartTimeline_);
  // A stand with nothing on it is left out. If only Player 1 holds pieces, the order is start,
  // board, Player 1's stand.
  if (View_->HasCapturedPiece(false)) List(Clear2PTimeline_);
  List(ClearBoardTimeline_);
  if (View_->HasCapturedPiece(true)) List(Clear1PTimeline_);
  Pop();
}

void PieceClearer::List(const Director& timeline) {
  // A missing timeline is never queued, so the rest of the clean-up still runs.
  if (!timeline) return Log::Warning("{0}: a timeline of the clean-up is missing", Name());
  timeline->SetReferenceValue(ANIMATOR_RESOLVER_NAME, ClearerAnimator_);
  PlayDirectors_.push_back(timeline);
}

void PieceClearer::Pop() {
  if (PlayDirectors_.empty()) {
    // While the blend lasts, OnUpdate calls Pop again on the empty queue, and the first call that
    // finds it over marks the clean-up as finished.
    IsWaitTransition_ = IsClearerBlending();
    IsFinished_ = !IsWaitTransition_;
    return;
  }
  const Director next = PlayDirectors_.front();
  PlayDirectors_.pop_front();
  // List queues no null, so this reference was lost after queueing. Skipping it keeps the chain
  // going, since no stop signal would come from it.
  if (!next) return Pop();
  next->Owner().SetActive(true);
  next->Play();
}

void PieceClearer::OnTimelineStopped(engine::PlayableDirector& timeline) {
  timeline.Owner().SetActive(false);
  Pop();
}

void PieceClearer::OnUpdate() {
  if (IsFinished_) return;
  HideFallenPieces();
  if (IsWaitTransition_) Pop();
}

void PieceClearer::HideFallenPieces() const {
  // The limit is relative to this object: at a height of 1.0 with a FailSafeHeight of 0.5, pieces
  // at 0.5 or lower are hidden.
  const float limit = Owner().Position().y - FailSafeHeight;
  for (const Ref<PieceObject>& piece : View_->AllPieceObjects()) {
    // Fallen pieces are switched off and not destroyed, because the next layout binds the same
    // objects again.
    if (piece && piece->Owner().Position().y <= limit) piece->Owner().SetActive(false);
  }
}

}  // namespace game::DobutsuShogi
