/*
 * Turns the end of a timeline into a flag that the demos' coroutines poll each frame. OnCreate
 * subscribes to the director, PlayTimeline sets the flag afresh, and the director's Stopped event
 * raises it. It also keeps the handle of a single ambience sound between start and stop.
 */
#include "game/flow/monitor/demos/timeline_demo.h"

#include "game/flow/monitor/monitor_room.h"

namespace game {

void TimelineDemo::Describe(engine::Fields<TimelineDemo>& fields) {
  fields.Add("_Director", &TimelineDemo::Director_).Required().Note("on the demo's own object");
}

void TimelineDemo::OnCreate() {
  if (!Director_) return;
  Director_->Stopped().Add(this, &TimelineDemo::OnStopped);
  Director_->SetWrapMode(engine::PlayableDirector::WrapMode::None);
}

void TimelineDemo::PlayTimeline() {
  if (Director_) Director_->Play();
  // Clears the flag of an earlier run, yet leaves it raised if playback did not start, so that a
  // loop waiting for the end does not hang.
  IsStopped_ = !Director_ || !Director_->IsPlaying();
  if (IsStopped_) Log::Warning("{0}：タイムラインを再生できません", Name());
}

void TimelineDemo::IgnoreStop() {
  if (Director_) Director_->Stopped().Remove(this, &TimelineDemo::OnStopped);
}

void TimelineDemo::BindDisplays(const MonitorRoom& monitor_room) const {
  if (Director_) monitor_room.BindDisplaysToTimeline(*Director_);
}

void TimelineDemo::StartAmbience(std::string_view sound_id, float fade_in_time) {
  // There is one handle only: a second start without a stop would lose hold of the first sound.
  if (SoundManager::IsExists()) Ambience_ = SoundManager::Instance()->Play2D(sound_id, 1, true, fade_in_time);
}

void TimelineDemo::StopAmbience(float fade_out_time) {
  if (SoundManager::IsExists()) SoundManager::Instance()->Stop(std::exchange(Ambience_, {}), fade_out_time);
}

}  // namespace game
