/*
 * Compares the state of the timeline player on the same object with its time, and ends the player
 * when the two disagree. OnUpdate runs two checks, each with its own flag, and stores the time
 * only after them, so both see in LastTime_ the time of the update before.
 */
#include "game/scripting/timelines/playable_director_bugfix_patch.h"

namespace game {

void PlayableDirectorBugfixPatch::Describe(engine::Fields<PlayableDirectorBugfixPatch>& fields) {
  fields.Add("_FixedDuration", &PlayableDirectorBugfixPatch::FixedDuration_).Note("always set at creation");
  fields.Add("_Director", &PlayableDirectorBugfixPatch::Director_).Note("always the one on this object");
}

void PlayableDirectorBugfixPatch::OnCreate() {
  Director_ = Owner().GetComponent<engine::PlayableDirector>();
  FixedDuration_ = true;
  // Read once. While FixedDuration_ holds, a later change in the player's length goes unnoticed.
  if (Director_) CachedDuration_ = Director_->Duration();
}

void PlayableDirectorBugfixPatch::OnUpdate() {
  if (!Director_) return;
  const double duration = FixedDuration_ ? CachedDuration_ : Director_->Duration();
  CheckPausedButAdvancing(duration);
  CheckStuckAtEnd(duration);
  LastTime_ = Director_->Time();
}

void PlayableDirectorBugfixPatch::CheckPausedButAdvancing(double duration) {
  if (!IsBuggyPlaying_) {
    // Suspicion begins when time leaves zero without Playing, say from 0 to 0.02.
    IsBuggyPlaying_ = !Director_->IsPlaying() && LastTime_ <= 0 && Director_->Time() > 0;
    if (IsBuggyPlaying_) Log::Warning("<PlayableDirectorBugfixPatch> Pausedなのに再生を開始したと思われる");
  } else if (Director_->IsPlaying()) {
    Log::Warning("<PlayableDirectorBugfixPatch> Playingに戻った");
    IsBuggyPlaying_ = false;
  } else if (duration <= Director_->Time() + Time::Delta() && IsTimeAt(LastTime_)) {
    // Reached when the end is at most a frame away and time stands still. With a duration of 5 and
    // a delta of 0.02, a time held at 4.99 qualifies, as 5 <= 5.01.
    Log::Warning(
        "<PlayableDirectorBugfixPatch> Playingにならないまま再生が終わってしまった、強制的にストップ");
    EndPlayer();
    IsBuggyPlaying_ = false;
  }
}

void PlayableDirectorBugfixPatch::CheckStuckAtEnd(double duration) {
  if (IsBuggyStopped_) {
    // Holds until the player no longer reads Playing, so that a callback which leaves it running
    // isn't called at each update.
    IsBuggyStopped_ = Director_->IsPlaying();
  } else if (Director_->IsPlaying() && IsTimeAt(duration) && IsTimeAt(LastTime_)) {
    if (!Director_->IsEvaluated()) return;  // a timeline without length is at its end before it has played
    Log::Warning(CallbackOnStop_
                     ? "<PlayableDirectorBugfixPatch> 再生が終わったのにPlayingのまま、強制的にポーズ"
                     : "<PlayableDirectorBugfixPatch> 再生が終わったのにPlayingのまま、強制的にストップ");
    EndPlayer();
    IsBuggyStopped_ = true;
  }
}

bool PlayableDirectorBugfixPatch::IsTimeAt(double time) const {
  return engine::Approximately(static_cast<float>(time), static_cast<float>(Director_->Time()));
}

void PlayableDirectorBugfixPatch::EndPlayer() {
  if (CallbackOnStop_) {
    CallbackOnStop_(*Director_);
  } else {
    Director_->Stop();
  }
}

}  // namespace game
