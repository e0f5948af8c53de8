// The actions with which a state machine plays a timeline, waits for it and mutes it.
#pragma once

#include <string>
#include <vector>

#include "engine/timeline/playable_director.h"
#include "game/scripting/bridge/fsm_to_timeline_variables.h"

namespace game {

/// Hands variables to a timeline and starts it. It does not wait: WaitTimeline does.
class PlayTimelineAction : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<PlayTimelineAction>& fields);

 private:
  void Act() override;

  engine::FsmObject TimelineObject_;
  engine::FsmBool ActivateOnEnter_ = false;
  FsmVariableHolders FsmVariables_;
};

/// Waits until a timeline stops, its watchdog reports its end, or twice its duration has passed.
class WaitTimeline : public engine::FsmAction {
 public:
  static void Describe(engine::Fields<WaitTimeline>& fields);

 private:
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;
  void OnStopped(engine::PlayableDirector&) { IsStopped_ = true; }

  engine::FsmObject TimelineObject_;
  engine::FsmBool InactivateOnFinished_ = false;
  engine::FsmBool UseOverrideStopCallback_ = false;
  engine::FsmEvent FinishedEvent_;

  Ref<Object> CachedTimelineObject_;
  Ref<engine::PlayableDirector> Director_;
  bool IsStopped_ = false;
  float ElapsedTime_ = 0;
  float MaxTimeout_ = 0;
};

/// Mutes or unmutes tracks by name, for every player of the timeline, and lets this one go on from where it
/// is.
class SetMuteTimelineTrack : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<SetMuteTimelineTrack>& fields);

 private:
  void Act() override;

  engine::FsmObject PlayableDirectorGO_;
  std::vector<engine::FsmString> TrackNames_;
  engine::FsmBool IsMute_ = true;
};

}  // namespace game
