// The actions with which a state machine gives a timeline its variables, objects and movies.
#pragma once

#include <memory>

#include "engine/timeline/playable_director.h"
#include "game/scripting/bridge/fsm_to_timeline_variables.h"

namespace engine {
class VideoClip;
}

namespace game {

class AssetBundleLoader;

/// Hands snapshots of variables to the clips of a timeline.
class AddTimelineVariable : public engine::InstantAction {
 public:
  static void Describe(engine::Fields<AddTimelineVariable>& fields);

 private:
  void Act() override;

  engine::FsmObject TimelineVariablesObject_;
  FsmVariableHolders FsmVariableList_;
};

/// Puts an object, or a component of it, into one player's name table.
class TimelineSetReferenceValue : public engine::InstantAction {
 public:
  enum class Type { SceneObject, PortableObject, Animator };

  static void Describe(engine::Fields<TimelineSetReferenceValue>& fields);

 private:
  void Act() override;

  engine::FsmObject TimelineObject_;
  engine::FsmString ReferenceID_ = "";
  engine::FsmObject ReferenceObject_;
  Type ReferenceType_ = Type::SceneObject;
};

/// Loads a movie and puts it, under its own name, into the name table of a player and of its nested players.
class TimelineSetReferenceVideoClip : public engine::FsmAction {
 public:
  static void Describe(engine::Fields<TimelineSetReferenceVideoClip>& fields);

 private:
  /// Each entry has its own, so that a late answer to an earlier one goes nowhere.
  struct Load {
    std::shared_ptr<engine::VideoClip> LoadedVideoClip;
    bool VideoLoaded = false;
  };

  void OnEnter() override;
  void OnUpdate() override;

  engine::FsmObject TimelineObject_;
  engine::FsmString VideoClipName_ = "";
  engine::FsmObject Loader_;
  engine::FsmEvent SucceededEvent_;

  Ref<engine::PlayableDirector> Director_;
  Ref<AssetBundleLoader> BundleLoader_;
  std::shared_ptr<Load> Load_;
};

}  // namespace game
