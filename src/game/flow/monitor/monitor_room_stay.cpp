// Entering and leaving the monitor room.
#include "game/flow/areas/game_manager.h"
#include "game/flow/monitor/demos/monitor_room_demo_area_change.h"
#include "game/flow/monitor/demos/monitor_room_demo_play_video.h"
#include "game/flow/monitor/monitor_room.h"
#include "game/frame/view/qv_additional_camera_data.h"
#include "game/partner/gaze/look_at_proximity_object.h"
#include "game/partner/partner.h"

namespace game {
namespace {

using FoveationLevel = VRManager::FoveationLevel;

struct HeadsetSettings {
  float Scale;
  FoveationLevel Level;
  int32_t MSAA;
};

constexpr HeadsetSettings MenuSettings{1, FoveationLevel::Off, 0};
constexpr HeadsetSettings MovieSettings{1, FoveationLevel::Medium, 4};

bool IsMovieArea(std::string_view area) {
  return area == "Chapter2_TE02" || area == "Chapter2_TE08" || area.find("_Credit") != area.npos ||
         area.find("_CREDIT") != area.npos;
}

// The area outranks the demo: the main scene is tested first, then the movie areas, and only then
// whether a built-in movie plays. The room's own values remain when none of these applies, or when
// there is no game manager to ask.
HeadsetSettings ChooseSettings(HeadsetSettings own, bool plays_built_in_movie) {
  if (!GameManager::IsExists()) return own;
  const std::string& area = GameManager::Instance()->CurrentAreaName();
  Log::Info("MovieScene:{0}", area);
  if (area == GameManager::MainSceneName) return MenuSettings;
  if (IsMovieArea(area)) return MovieSettings;
  if (!plays_built_in_movie) return own;
  Log::Info("Movie:MonitorRoomDemoPlayVideo");
  return MovieSettings;
}

// False for a null parameter too, since the cast then gives null.
bool IsMovie(const MonitorRoomDemoParam* param) {
  return dynamic_cast<const MonitorRoomDemoPlayVideo::Param*>(param) != nullptr;
}

}  // namespace

void MonitorRoom::Enter(std::shared_ptr<MonitorRoomDemoParam> param_base, Ref<MonitorRoomDemo> external_demo,
                        bool is_loading_next_scene, bool show_player_model) {
  IsEntered_ = true;
  Param_ = param_base;
  // An external demo does not count as a built-in movie, even when its parameter is a
  // MonitorRoomDemoPlayVideo::Param.
  ApplyHeadsetSettings(!external_demo && IsMovie(param_base.get()));
  if (const auto camera_data = QVAdditionalCameraData::OfMainCamera()) camera_data->SetShadowLevel(0);
  // Saves the scene's fog switch and turns it off in one step. SetFog turns it on again only for a
  // room with fog of its own.
  CachedUseFog_ = std::exchange(engine::Environment::Active().Fog, false);
  if (UseFog_) SetFog(!is_loading_next_scene);

  Owner().SetActive(true);
  // Has to come before CurrentDemo_ is set below, or the new demo would be the one switched off.
  DropCurrentDemo();
  VRManager::MoveViewTo(EntryTransform_);
  RestrainCharacters(show_player_model);

  CurrentDemo_ = external_demo ? external_demo : BuiltInDemoFor(param_base.get());
  // Comes last, so that the demo starts with the room active, the view moved and the player
  // restrained.
  if (CurrentDemo_) CurrentDemo_->Play(param_base.get(), *this);
}

void MonitorRoom::Exit(bool is_loading_next_scene) {
  Owner().SetActive(false);
  // Without a parameter the view stays where it is. The transform and the mask flag are read
  // before ReleaseParam empties Param_.
  if (Param_) {
    VRManager::MoveViewTo(Param_->ExitTransform);
    if (Param_->IsRevertFunctionMask && Player::IsExists()) {
      Player::Instance()->SetFunctionMask(OriginalFunctionMask_, false);
    }
    ReleaseParam();
  }
  DropCurrentDemo();

  // Outside a stay there is nothing to go back to.
  if (!std::exchange(IsEntered_, false)) return;
  RestoreFog(is_loading_next_scene);
  const Ref<VRManager> headset = VRManager::Ready();
  if (headset && !is_loading_next_scene) headset->RestoreQuestSettings();
}

void MonitorRoom::ApplyHeadsetSettings(bool plays_built_in_movie) const {
  const Ref<VRManager> headset = VRManager::Ready();
  if (!headset) return;
  // The backup precedes the change, so that Exit can ask for the earlier settings with
  // RestoreQuestSettings.
  headset->BackupCurrentQuestSettings();
  const HeadsetSettings settings =
      ChooseSettings({CustomResolutionScale_, CustomTiledMultiResLevel_, CustomMSAA_}, plays_built_in_movie);
  headset->CheckChangeQuestSettings(settings.Scale, settings.Level, settings.MSAA);
}

void MonitorRoom::SetFog(bool use_cache) {
  engine::Atmosphere& air = engine::Environment::Active();
  if (use_cache) {
    CachedFogColor_ = air.FogColor;
    CachedFogMode_ = air.FogMode;
    CachedFogStartDistance_ = air.FogStartDistance;
    CachedFogEndDistance_ = air.FogEndDistance;
    CachedFogDensity_ = air.FogDensity;
  }
  air.FogColor = FogColor_;
  air.FogMode = FogMode_;
  // Only the values that belong to the mode are overwritten. RestoreFog tests the same FogMode_,
  // so it puts back exactly those.
  if (FogMode_ == engine::FogMode::Linear) {
    air.FogStartDistance = FogStartDistance_;
    air.FogEndDistance = FogEndDistance_;
  } else {
    air.FogDensity = FogDensity_;
  }
  air.Fog = true;
}

void MonitorRoom::RestoreFog(bool is_loading_next_scene) const {
  // A room with its own fog leaves even the switch on for the next scene. A room without it
  // restores the switch in either case, and nothing else.
  if (UseFog_ && is_loading_next_scene) return;
  engine::Atmosphere& air = engine::Environment::Active();
  air.Fog = CachedUseFog_;
  if (!UseFog_) return;
  air.FogColor = CachedFogColor_;
  air.FogMode = CachedFogMode_;
  if (FogMode_ == engine::FogMode::Linear) {
    air.FogStartDistance = CachedFogStartDistance_;
    air.FogEndDistance = CachedFogEndDistance_;
  } else {
    air.FogDensity = CachedFogDensity_;
  }
}

void MonitorRoom::RestrainCharacters(bool show_player_model) {
  if (Player::IsExists()) {
    const Ref<Player> player = Player::Instance();
    // Read before the mask is replaced below; Exit puts it back if the parameter asks for that.
    OriginalFunctionMask_ = player->CurrentFunctionMask();
    player->SetFunctionMask(
        show_player_model ? DefaultFunctionMask : DefaultFunctionMask & ~Player::FunctionMask::ShowModel,
        false);
    if (player->Pointer()) player->Pointer()->StopSwitchSE();
  }
  if (Partner::IsExists()) Partner::Instance()->SetEventMode(true);
  LookAtProximityObject::SetGlobalEnabled(false);
}

Ref<MonitorRoomDemo> MonitorRoom::BuiltInDemoFor(const MonitorRoomDemoParam* param) const {
  const bool is_area_change = dynamic_cast<const MonitorRoomDemoAreaChange::Param*>(param) != nullptr;
  // A null parameter or one of another kind gives no demo, and the stay goes on without one.
  if (!is_area_change && !IsMovie(param)) return nullptr;
  return Demos_.at(static_cast<size_t>(is_area_change ? DemoType::AreaChange : DemoType::PlayVideo));
}

void MonitorRoom::DropCurrentDemo() {
  // Deactivates the demo without calling Abort. CurrentDemo_ is already empty by then, so code
  // that reacts to the deactivation finds no demo in the room.
  if (const auto demo = std::exchange(CurrentDemo_, nullptr)) demo->Owner().SetActive(false);
}

void MonitorRoom::ReleaseParam() {
  // Exit and OnDestroy both come here; emptying Param_ first means that the room releases a
  // parameter once.
  if (const auto param = std::exchange(Param_, nullptr)) param->Release();
}

}  // namespace game
