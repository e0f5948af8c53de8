#pragma once

#include "engine/assets/scenes.h"
#include "game/flow/areas/area_manager.h"
#include "game/frame/game_flow.h"
#include "game/frame/sound/sound_manager.h"

namespace game {

class MonitorRoom;
class MonitorRoomDemoParam;
class Room;

/// Knows which area is being played, keeps the music, and runs the area change: the one way in and out of
/// every area's scene.
class GameManager : public SingletonComponent<GameManager>, public GameFlow {
 public:
  static constexpr std::string_view MainSceneName = "Main";
  static constexpr std::string_view GameOverSceneName = "GameOver";

  static void Describe(engine::Fields<GameManager>& fields);

  /// Ignored, with no message, while a change runs.
  ///   next_area_name        a row of the area table, or "" for a scene that is no area
  ///   monitor_room_demo_param   what plays between the two areas, or null
  ///   is_update_prev_area   whether the slot's saved position becomes its previous one
  ///   prev_area_name        unless empty, what counts as the previous area in place of the one being left
  void ChangeArea(std::string next_area_name, std::string next_scene_name, Color fade_color,
                  std::shared_ptr<MonitorRoomDemoParam> monitor_room_demo_param, bool is_update_prev_area,
                  std::string prev_area_name);
  /// From ChangeArea until the change has ended.
  bool IsLoading() const { return IsLoading_; }

  Ref<AreaManager> GetAreaManager() const { return AreaManager_; }
  /// "" before the first area and in a scene that is no area.
  const std::string& CurrentAreaName() const { return CurrentAreaName_; }
  const std::string& PreviousAreaName() const { return PreviousAreaName_; }
  /// Null in a scene that is no area.
  const AreaSO::Data* CurrentArea() const { return AreaManager_->GetAreaData(CurrentAreaName_); }
  Ref<Room> CurrentRoom() const { return CurrentRoom_; }

  /// The area to go back to after a game over.
  const std::string& RestartAreaName() const { return RestartAreaName_; }
  void SetRestartAreaName(std::string area_name) { RestartAreaName_ = std::move(area_name); }
  /// Whether the last change led from the game-over scene back into the area of that game over.
  bool IsAreaRestarted() const { return IsAreaRestarted_; }

  Ref<MonitorRoom> GetMonitorRoom() const { return MonitorRoom_; }
  /// Deactivates the room until somebody enters it.
  void SetMonitorRoom(Ref<MonitorRoom> monitor_room);

  void PlayBGM(const std::string& id, float volume, bool loop, float fade_in_time) override;
  void StopBGM(float fade_out_time) override;

 private:
  /// The arguments of the change that is running.
  struct Change {
    std::string AreaName;
    std::string SceneName;
    Color FadeColor;
    std::shared_ptr<MonitorRoomDemoParam> Demo;
    bool IsUpdatePrevArea;
    std::string PrevAreaName;
    /// The scene that was current when it began.
    std::string PreviousSceneName;
  };

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  std::string_view AreaName() const override { return CurrentAreaName_; }
  std::optional<std::string> ExitTarget(std::string_view area_name, int32_t exit_no) const override;
  bool IsMonitorDemoPlaying() const override;
  void BindDisplaysToTimeline(engine::PlayableDirector& director) override;
  void SetResolverReferences(engine::PlayableDirector& director) override;

  // The area change and its steps, in area_change.cpp.
  engine::Sequence CoChangeArea(Change change);
  engine::Sequence CoLeaveRoom(Change change);
  engine::Sequence CoReplaceScene(Change change);
  /// False when the new scene is broken or has no room.
  bool TakeUpScene(const Change& change);
  void SavePosition(const Change& change);

  float AreaChangeStartFadeTime_ = 1;  // seconds
  float AreaChangeEndFadeTime_ = 1;
  Ref<AreaManager> AreaManager_;
  // Development aids, which remove themselves from a scene that still has them.
  Ref<Object> FsmGUI_;
  Ref<Object> CrossReticleParent_;
  Ref<engine::Component> CrossReticle_;
  Color CrossReticleColor_{1, 0, 0, 1};

  Ref<engine::Scene> CurrentAreaScene_;
  std::string CurrentAreaName_;
  std::string PreviousAreaName_;
  std::string RestartAreaName_;
  Ref<Room> CurrentRoom_;
  bool IsAreaRestarted_ = false;
  bool IsLoading_ = false;
  SoundManager::Handle BGMHandle_;
  Ref<MonitorRoom> MonitorRoom_;
};

}  // namespace game
