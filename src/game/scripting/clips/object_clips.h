// The clips that switch or destroy an object, or set other level logic going.
#pragma once

#include <string>

#include "engine/fsm/level_fsm.h"
#include "engine/timeline/playable_director.h"
#include "game/frame/prelude.h"

namespace game {

/// Switches an object on or off. It stays so after the clip.
struct ActivateSceneObjectPlayable {
  static void Describe(engine::Fields<ActivateSceneObjectPlayable>& fields) {
    fields.Add("_TargetObject", &ActivateSceneObjectPlayable::TargetObject);
    fields.Add("_Activate", &ActivateSceneObjectPlayable::Activate);
  }

  engine::Exposed<Object> TargetObject;
  bool Activate = false;
};

class ActivateSceneObjectPlayableBehaviour : public engine::Behaviour<ActivateSceneObjectPlayable> {
  void OnPlay() override {
    if (TargetObject) TargetObject->SetActive(Activate);
  }
};

/// Destroys an object at the end of the frame.
struct DestroySceneObjectPlayable {
  static void Describe(engine::Fields<DestroySceneObjectPlayable>& fields) {
    fields.Add("_TargetObject", &DestroySceneObjectPlayable::TargetObject);
  }

  engine::Exposed<Object> TargetObject;
};

class DestroySceneObjectPlayableBehaviour : public engine::Behaviour<DestroySceneObjectPlayable> {
  void OnPlay() override {
    if (TargetObject) TargetObject->Destroy();
  }
};

/// Sends an event to a state machine, and again whenever the timeline resumes inside the clip.
struct FSMSendEvent {
  static void Describe(engine::Fields<FSMSendEvent>& fields) {
    fields.Add("_LevelFsm", &FSMSendEvent::LevelFsm);
    fields.Add("_EventName", &FSMSendEvent::EventName);
  }

  engine::Exposed<engine::LevelFsm> LevelFsm;
  std::string EventName;
};

class FSMSendEventBehaviour : public engine::Behaviour<FSMSendEvent> {
  void OnPlay() override {
    if (LevelFsm) LevelFsm->SendEvent(EventName);
  }
};

/// Keeps another timeline playing, on its own clock. Nothing stops it when the clip ends.
struct PlayTimelinePlayable {
  static void Describe(engine::Fields<PlayTimelinePlayable>& fields) {
    fields.Add("_PlayableDirector", &PlayTimelinePlayable::PlayableDirector);
    fields.Add("_WrapMode", &PlayTimelinePlayable::WrapMode);
  }

  engine::Exposed<engine::PlayableDirector> PlayableDirector;
  engine::PlayableDirector::WrapMode WrapMode = engine::PlayableDirector::WrapMode::Hold;
};

class PlayTimelineBehaviour : public engine::Behaviour<PlayTimelinePlayable> {
  void OnProcess() override {
    if (!PlayableDirector) return;
    PlayableDirector->SetWrapMode(WrapMode);
    PlayableDirector->Play();
  }
};

namespace CommonTracks {
struct ActivateSceneObjectPlayableTrack : engine::TrackOf<ActivateSceneObjectPlayableBehaviour> {};
struct DestroySceneObjectPlayableTrack : engine::TrackOf<DestroySceneObjectPlayableBehaviour> {};
struct FSMSendEventTrack : engine::TrackOf<FSMSendEventBehaviour> {};
struct PlayTimelineTrack : engine::TrackOf<PlayTimelineBehaviour> {};
}  // namespace CommonTracks

}  // namespace game
