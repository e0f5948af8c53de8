#pragma once

#include "game/flow/monitor/monitor_room.h"
#include "game/frame/view/screen_fade.h"
#include "small_areas.h"
#include "support/pictures.h"

namespace test {

/// The real monitor room, and small areas with every kind of exit demo. All of them are the scene "Watched":
/// a furnished room with an exit's camera, and the event "Cameras" with two more.
struct MonitorRig : SmallAreas {
  explicit MonitorRig(const std::filesystem::path& extra_root = {}) : SmallAreas(extra_root) {
    Provide("Tables/Areas", R"(
AreaSO:
  - {Id: Main, SceneName: Watched, ExitDemoType: None}
  - {Id: Start, SceneName: Watched, IsSave: true, Exit0: Loop}
  - {Id: Loop, SceneName: Watched, IsSave: true, ExitDemoType: Loop, Exit0: Start}
  - {Id: OtherLoop, SceneName: Watched, IsSave: true, ExitDemoType: Loop, Exit0: Start}
  - {Id: Garden, SceneName: Watched, IsSave: true, ExitDemoType: TrueEndLoop, Exit0: Credits}
  - {Id: Credits, SceneName: Credits, ExitDemoType: None, Exit0: Main}
  - {Id: Second_CREDIT, SceneName: Watched}
  - {Id: Replacing, SceneName: Replacing, ExitDemoType: None})");
    Provide("Tables/AreaGroups", "AreaGroupSO: []");  // those of the small areas lead to areas not here
    Provide("Scenes/Watched",
            RoomScene(R"(_Exits: [Exit0], _SurroundEnvSoundParam: {AmbisonicsSoundId: AmbienceHall},
        _ExitCutsceneSettings: [{PartnerTransform: /Doorway, MonitoringCamera: /ExitCamera}])",
                      R"(
- {template: Props/RoomMedium, components: [Environment: {fogColor: [1, 0, 0], fogStart: 7, fogEnd: 9}]}
- {template: Props/HangingLamp, position: [0, 3.4, 0]}
- {template: Props/Rug}
- {template: Props/Door, position: [0, 0, 4], rotation: [0, 180, 0]}
- {name: Doorway, position: [0, 0, 0.2]}
- {name: ExitCamera, template: Monitor/Camera, position: [2.4, 2.2, 3.6], rotation: [26, 232, 0]}
- template: Monitor/Event
  components: [MonitorRoomEvent: {_MonitoringCameras: [Near, Far]}]
  children:
    - {name: Near, template: Monitor/Camera, position: [-1.5, 1.6, -1.5], rotation: [14, -10, 0]}
    - {name: Far, position: [3, 3, -3], rotation: [25, -45, 0], components: [Camera: {target: Monitor/LiveView}]}
- template: Monitor/GameOverMode
  overrides:
    Mode: {components: [GameOverMonitorMode: {_MonitorRoomEvent: /Cameras}]}
    Skip: {components: [LevelFsm: {variables: {object Listener: /Logic}}]}
- {name: Logic, components: [LevelFsm: {states: {Playing: {on: {LOST: Lost}}, Lost: {do: [ChangeArea: GameOver]}}}]})"));
  }

  static game::MonitorRoom& Room() { return *game::RegisteredMonitorRoom(); }
  static bool IsEntered() { return Room().Owner().IsActive(); }
  static int32_t Mask() { return static_cast<int32_t>(game::Player::Instance()->CurrentFunctionMask()); }
  static engine::Vector3 Eyes() { return game::VRManager::Instance()->CameraCenter()->Position(); }
  static engine::Color Fade() { return game::ScreenFade::Instance()->CurrentColor(); }

  engine::VideoPlayer& Video() const { return *Find<engine::VideoPlayer>("MonitorRoom/VideoPlayer"); }
  engine::MeshRenderer& Screen(std::string_view side) const {
    return *Find<engine::MeshRenderer>(engine::Format("MonitorRoom/{0}", side));
  }
  /// The name of the movie on the room's player; "" with none.
  std::string Movie() const { return Video().Clip() ? Video().Clip()->File().stem().string() : ""; }
  /// What a display shows in place of the live view; null with nothing.
  const engine::Texture* Shown(std::string_view side) const {
    return Screen(side).GetPropertyBlock().GetTexture("_MainTex");
  }

  void AwaitMovie() {
    Await(*this, "a movie", [this] { return Video().IsPlaying(); });
  }
  /// Until the machine of the last Do has finished.
  void AwaitDone() {
    Await(*this, "the action's end", [this] { return Machine->ActiveStateName() == "Done"; }, 30s);
  }

  /// The mean difference between two pictures over one display's screen, 0..1.
  float Difference(const Picture& a, const Picture& b, std::string_view side) const {
    float sum = 0;
    for (int i = 0; i < 400; ++i) {
      const engine::Vector3 on_screen = 0.045f * (engine::Vector3(i % 20, i / 20, 9.5f) - 9.5f);
      const engine::Vector3 point = Screen(side).Owner().TransformPoint(on_screen);
      sum += std::abs(Brightness(a.At(point)) - Brightness(b.At(point)));
    }
    return sum / 400;
  }
};

}  // namespace test
