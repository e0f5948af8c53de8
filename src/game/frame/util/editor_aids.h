// Components that only mean something to whoever edits a scene.
#pragma once

#include <string>
#include <vector>

#include "engine/fsm/level_fsm.h"
#include "engine/timeline/playable_director.h"
#include "game/frame/prelude.h"

namespace game {

/// Marks a path through a room.
class GizmoPathDrawer : public engine::Component {
 public:
  static constexpr float PointCurveSphereRadius = 0.04f;

  static void Describe(engine::Fields<GizmoPathDrawer>& fields) {
    fields.Add("_Comment", &GizmoPathDrawer::Comment_);
    fields.Add("_Enabled", &GizmoPathDrawer::Enabled_);
    fields.Add("_GizmoLineColor", &GizmoPathDrawer::GizmoLineColor_);
    fields.Add("_PathPoints", &GizmoPathDrawer::PathPoints_);
  }

 private:
  std::string Comment_;
  bool Enabled_ = false;
  Color GizmoLineColor_ = Color::White;
  std::vector<Ref<Object>> PathPoints_;
};

/// Names a timeline player, and the state machine that resets its scene, for trying the timeline out.
/// In the game it removes itself.
class PlayableDirectorControlPanel : public engine::Component {
 public:
  static void Describe(engine::Fields<PlayableDirectorControlPanel>& fields) {
    fields.Add("_Director", &PlayableDirectorControlPanel::Director_);
    fields.Add("_ResetFSM", &PlayableDirectorControlPanel::ResetFSM_);
  }

  Ref<engine::PlayableDirector> Director() const { return Director_; }
  Ref<engine::LevelFsm> ResetFSM() const { return ResetFSM_; }
  bool IsReady() const { return false; }

 private:
  void OnCreate() override { Destroy(); }

  Ref<engine::PlayableDirector> Director_;
  Ref<engine::LevelFsm> ResetFSM_;
};

/// Marks scenery.
class BGTool : public engine::Component {};

}  // namespace game
