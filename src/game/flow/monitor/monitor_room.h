#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/environment.h"
#include "engine/timeline/playable_director.h"
#include "game/flow/monitor/advanced_video_player.h"
#include "game/flow/monitor/demos/monitor_room_demo.h"
#include "game/flow/monitor/monitor_room_display.h"
#include "game/frame/vr/vr_manager.h"
#include "game/player/player.h"

namespace game {

/// The small room where the player's view is taken to watch movies and monitoring cameras, while the body
/// stays in the area. Its object is active only during a stay.
class MonitorRoom : public engine::Component {
 public:
  /// The demos that are built in.
  enum class DemoType { AreaChange, PlayVideo };

  /// During a stay the view is fixed and the body is shown; the player can do nothing.
  static constexpr auto DefaultFunctionMask = static_cast<Player::FunctionMask>(-176);

  static void Describe(engine::Fields<MonitorRoom>& fields);

  /// Starts a stay with `external_demo`, or else with the built-in demo that the parameter is for. A second
  /// Enter replaces the demo, and takes the room's own mask and settings for the ones to go back to.
  void Enter(std::shared_ptr<MonitorRoomDemoParam> param_base, Ref<MonitorRoomDemo> external_demo,
             bool is_loading_next_scene, bool show_player_model);
  /// Ends the stay; a demo's end does not. With `is_loading_next_scene` the fog's values and the render
  /// settings are left for the next room to set.
  void Exit(bool is_loading_next_scene);

  /// Also after the demo's end, until it is cleared or the room is left.
  bool IsDemoPlaying() const { return static_cast<bool>(CurrentDemo_); }
  bool IsLoading() const { return CurrentDemo_ && CurrentDemo_->IsLoading(); }
  bool IsDemoFinished() const { return !CurrentDemo_ || !CurrentDemo_->Owner().IsActiveInHierarchy(); }
  void Abort();
  /// Forgets the demo without touching it.
  void ClearCurrentDemo() { CurrentDemo_ = nullptr; }

  const std::vector<Ref<AdvancedVideoPlayer>>& VideoPlayers() const { return VideoPlayers_; }
  const std::vector<Ref<MonitorRoomDisplay>>& Displays() const { return Displays_; }
  /// The first one, which the demos use.
  Ref<AdvancedVideoPlayer> DefaultVideoPlayer() const;
  Ref<AdvancedVideoPlayer> GetVideoPlayer(std::string_view id) const;
  void ReleaseVideoPlayers();

  /// Writes the players and the named displays into the name table of a timeline player.
  void SetResolverReferences(engine::PlayableDirector& director) const;
  /// Binds each animation track named "[Display]..." to the animator of the display of that object name.
  void BindDisplaysToTimeline(engine::PlayableDirector& director) const;

 protected:
  void OnCreate() override;
  void OnDestroy() override { ReleaseParam(); }

 private:
  void Validate(const engine::Node& node, engine::Reader& reader);
  Ref<MonitorRoomDisplay> FindDisplay(std::string_view object_name) const;

  // The steps of entering and leaving, in monitor_room_stay.cpp.
  void ApplyHeadsetSettings(bool plays_built_in_movie) const;
  void SetFog(bool use_cache);
  void RestoreFog(bool is_loading_next_scene) const;
  void RestrainCharacters(bool show_player_model);
  Ref<MonitorRoomDemo> BuiltInDemoFor(const MonitorRoomDemoParam* param) const;
  void DropCurrentDemo();
  void ReleaseParam();

  Ref<Object> EntryTransform_;
  std::vector<Ref<AdvancedVideoPlayer>> VideoPlayers_;
  std::vector<Ref<MonitorRoomDisplay>> Displays_;
  std::vector<std::string> DisplayResolveNames_;  // by display
  std::vector<Ref<MonitorRoomDemo>> Demos_;       // by DemoType
  bool UseFog_ = false;
  Color FogColor_ = Color::Black;
  engine::FogMode FogMode_ = engine::FogMode::Linear;
  float FogStartDistance_ = 1;
  float FogEndDistance_ = 300;
  float FogDensity_ = 0.01f;
  VRManager::FoveationLevel CustomTiledMultiResLevel_ = VRManager::FoveationLevel::Medium;
  float CustomResolutionScale_ = 0.75f;
  int32_t CustomMSAA_ = 0;

  bool IsEntered_ = false;
  Ref<MonitorRoomDemo> CurrentDemo_;
  std::shared_ptr<MonitorRoomDemoParam> Param_;
  Player::FunctionMask OriginalFunctionMask_{};
  // The scene's fog before the stay.
  bool CachedUseFog_ = false;
  Color CachedFogColor_ = Color::Black;
  engine::FogMode CachedFogMode_ = engine::FogMode::Linear;
  float CachedFogStartDistance_ = 0;
  float CachedFogEndDistance_ = 0;
  float CachedFogDensity_ = 0;
};

/// The room that the game manager has at present; none without either.
Ref<MonitorRoom> RegisteredMonitorRoom();

}  // namespace game
