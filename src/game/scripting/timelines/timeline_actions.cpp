/*
 * Lets a state machine start a timeline, wait for its end and mute its tracks. The wait relies on
 * PlayableDirectorBugfixPatch, which it adds to the timeline's object if there is none, and on a
 * flag that OnStopped sets. OnUpdate polls that flag, so the event goes out from the state
 * machine's own update and not from inside the player's callback.
 */
#include "game/scripting/timelines/timeline_actions.h"

#include "game/scripting/timelines/playable_director_bugfix_patch.h"

namespace game {

void PlayTimelineAction::Describe(engine::Fields<PlayTimelineAction>& fields) {
  fields.Add("TimelineObject", &PlayTimelineAction::TimelineObject_);
  fields.Add("ActivateOnEnter", &PlayTimelineAction::ActivateOnEnter_);
  fields.Add("FsmVariables", &PlayTimelineAction::FsmVariables_).Note("each a $variable");
  fields.Shorthand("TimelineObject");
}

void PlayTimelineAction::Act() {
  if (const Ref<Object> object = TimelineObject_.Value()) {
    if (ActivateOnEnter_.Value()) object->SetActive(true);
    // Comes before Play, so that the clips find their variables when they start.
    if (!FsmVariables_.empty()) FsmToTimelineVariables::HandOver(*this, *object, FsmVariables_);
  }
  if (const auto director = TimelineObject_.Find<engine::PlayableDirector>()) return director->Play();
  Log::Warning("タイムラインを持っていません (SceneObject={0} State={1})", OwnerName(), StateName());
}

void WaitTimeline::Describe(engine::Fields<WaitTimeline>& fields) {
  fields.Add("TimelineObject", &WaitTimeline::TimelineObject_);
  fields.Add("InactivateOnFinished", &WaitTimeline::InactivateOnFinished_);
  fields.Add("UseOverrideStopCallback", &WaitTimeline::UseOverrideStopCallback_)
      .Note("for a timeline that holds its end, and is to go on showing it");
  fields.Add("FinishedEvent", &WaitTimeline::FinishedEvent_);
  fields.Shorthand("TimelineObject");
}

void WaitTimeline::OnEnter() {
  // Clears what an earlier visit to the state left behind. An old IsStopped_ would end the new
  // wait at its first update.
  ElapsedTime_ = 0;
  IsStopped_ = false;
  CachedTimelineObject_ = TimelineObject_.Value();
  Director_ = TimelineObject_.Find<engine::PlayableDirector>();
  if (!Director_) {
    Log::Warning("{0}、{1}：指定されたSceneObjectにPlayableDirectorが存在しません", OwnerName(), StateName());
    // Sent at once, so that a missing player doesn't leave the state machine waiting.
    Send(FinishedEvent_);
    return Finish();
  }
  // A timeline of 5 seconds is given 10. With a duration of 0 the first update still waits, as 0 >
  // 0 is false, and the next one times out.
  MaxTimeout_ = 2 * static_cast<float>(Director_->Duration());

  auto* watchdog = CachedTimelineObject_->GetComponent<PlayableDirectorBugfixPatch>();
  // Stays on the object after the wait, and a later wait uses it again.
  if (!watchdog) watchdog = &CachedTimelineObject_->AddComponent<PlayableDirectorBugfixPatch>();
  if (UseOverrideStopCallback_.Value()) {
    // The watchdog now calls OnStopped instead of stopping the player, which can thus stay at its
    // end.
    watchdog->SetOverrideStopCallback({this, &WaitTimeline::OnStopped});
  } else {
    Director_->Stopped().Add(this, &WaitTimeline::OnStopped);
  }
}

void WaitTimeline::OnUpdate() {
  if (ElapsedTime_ > MaxTimeout_) {
    Log::Warning("タイムラインが正しく終了しなかったため、タイムアウトしました");
    // Falls through to the ending below, so a timeout sends the same event as a proper end.
    IsStopped_ = true;
  } else if (!IsStopped_) {
    ElapsedTime_ += Time::Delta();
    return;
  }
  if (InactivateOnFinished_.Value() && CachedTimelineObject_) CachedTimelineObject_->SetActive(false);
  Send(FinishedEvent_);
  Finish();
}

void WaitTimeline::OnExit() {
  // Keeps a later stop from reaching this action, and a new visit from being registered twice.
  if (Director_) Director_->Stopped().RemoveAll(this);
}

void SetMuteTimelineTrack::Describe(engine::Fields<SetMuteTimelineTrack>& fields) {
  fields.Add("PlayableDirectorGO", &SetMuteTimelineTrack::PlayableDirectorGO_);
  fields.Add("TrackNames", &SetMuteTimelineTrack::TrackNames_);
  fields.Add("IsMute", &SetMuteTimelineTrack::IsMute_);
}

void SetMuteTimelineTrack::Act() {
  const auto director = PlayableDirectorGO_.Find<engine::PlayableDirector>();
  if (!director)
    return Log::Warning("Fsm={0} State={1}：PlayableDirectorが見つからなかった", OwnerName(), StateName());
  if (TrackNames_.empty())
    return Log::Warning("Fsm={0} State={1}：トラックが未設定", OwnerName(), StateName());

  for (const engine::FsmString& name : TrackNames_) {
    for (const auto& track : director->OutputTracks()) {
      // Names must match exactly. Tracks that share a name all change, and a name without a track
      // is passed over silently.
      if (track->Name() == name.Value()) track->SetMuted(IsMute_.Value());
    }
  }
  // One rebuild after the loops takes up all the changes together. It runs even if no name
  // matched.
  director->RebuildGraph();
}

}  // namespace game
