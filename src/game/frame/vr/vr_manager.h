#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/xr/device_state.h"
#include "game/frame/frame_order.h"
#include "game/frame/singleton_component.h"

namespace game {

class CameraRig;
class VRController;

/// Brings the headset up, makes the camera rig, pauses the game while the focus is lost, and keeps the
/// headset's render settings.
class VRManager : public SingletonComponent<VRManager> {
 public:
  using FoveationLevel = engine::FoveationLevel;

  enum class TrackingSystem { Unknown = -1, Lighthouse, Oculus, Holographic, PSVR };

  enum class VRControllerCategory {
    Unknown = -1,
    VIVE = 20,
    Knuckles = 21,
    OculusTouch = 40,
    OculusRemote = 41,
    WinMRMotion = 60,
    PSMove = 80,
    DualShock4 = 81,
    GenericLeft = 100,
    GenericRight = 101,
    GenericBothHands = 102,
  };

  struct TrackingSystemInfo {
    TrackingSystem System = TrackingSystem::Unknown;
    std::string_view Name;
    std::string_view Model;
  };

  struct VRControllerInfo {
    VRControllerCategory Category = VRControllerCategory::Unknown;
    uint64_t Id = 0;
    std::string_view Name;
    std::optional<bool> Right;  ///< None for a controller that belongs to neither hand.

    std::string ToString() const;
  };

  struct VRSystemInfo {
    TrackingSystemInfo TrackingSystem;
    std::vector<VRControllerInfo> Controllers;
  };

  // What an area asks for unless it has settings of its own.
  static constexpr FoveationLevel DefaultFoveatedLevel = FoveationLevel::Medium;
  static constexpr float DefaultResolutionScale = 0.8405f;
  static constexpr int32_t DefaultMSAA = 2;

  static constexpr std::string_view DeviceNameNone = "None";
  static constexpr std::string_view DeviceNameOpenVR = "OpenVR";
  static constexpr std::string_view DeviceNameOculus = "Oculus";
  static constexpr std::string_view DeviceNameWinMR = "WindowsMR";
  static constexpr std::string_view DeviceNamePSVR = "PlayStationVR";

  static void Describe(engine::Fields<VRManager>& fields);

  /// The manager if it exists and has finished its start-up; else none. Never logs.
  static Ref<VRManager> Ready();
  /// Gives the camera centre an object's pose. Does nothing without the object or the manager.
  static void MoveViewTo(Ref<Object> place);

  bool IsInitialized() const { return IsInitialized_; }
  /// The rig's parent: moving it moves the player's view.
  Ref<Object> CameraCenter() const { return CameraCenter_; }
  /// The player's head; none before the rig exists.
  Ref<Object> CameraTransform() const;
  Ref<CameraRig> GetCameraRig() const { return CameraRig_; }
  Ref<VRController> Controller() const { return VRController_; }

  /// Refreshed every frame once the headset is up.
  const VRSystemInfo& SystemInfo() const { return SystemInfo_; }
  void SetSystemInfo(VRSystemInfo info) { SystemInfo_ = std::move(info); }
  VRSystemInfo GetVRSystemInfo() const;

  /// Whether the user has recentred the view since this was last cleared.
  bool IsRecentered() const { return IsRecentered_; }
  void SetRecentered(bool recentered) { IsRecentered_ = recentered; }

  /// `reason` only goes into the log.
  engine::Sequence StartupVRAsync(std::string reason);
  engine::Sequence ShutdownVRAsync(std::string reason);

  /// Applies a scale of at least 0.1 without recording it.
  void SetRenderScale(float scale);
  void SetQuestResolutionScale(float scale);
  void SetQuestFixedFoveatedLevel(FoveationLevel level);
  // A change of MSAA takes up to 0.6 s of game time, during which another is refused.
  void SetQuestMSAA(int32_t msaa);
  void SetQuestResolutionScaleAndMSAA(float scale, int32_t msaa);
  /// Applies what differs. True when anything was asked for, even if it was refused.
  bool CheckChangeQuestSettings(float resolution_scale, FoveationLevel level, int32_t msaa);
  /// There is one level of backup.
  void BackupCurrentQuestSettings() { Backup_ = Current_; }
  void RestoreQuestSettings();

  engine::Signal<> EnableDeviceEvent;
  engine::Signal<> DisableDeviceEvent;

 private:
  struct QuestSettings {
    FoveationLevel FoveatedLevel = FoveationLevel::Off;
    float ResolutionScale = 1;
    int32_t MSAA = 0;
  };

  void OnStart() override;
  void OnUpdate() override;
  int UpdatePriority() const override { return UpdateOrder::VRManager; }

  void ResetQuestSettings();
  void SetUpCameraRig();
  engine::Sequence ChangeMSAA(bool is_change_resolution);
  void OnOculusFocusLost();
  void OnOculusFocusAcquired();
  void OnRecenterCallback() { IsRecentered_ = true; }

  Ref<Object> CameraCenter_;
  Ref<VRController> VRController_;

  VRSystemInfo SystemInfo_;
  Ref<CameraRig> CameraRig_;
  QuestSettings Current_;
  std::optional<QuestSettings> Backup_;
  engine::SequenceHandle ChangingMSAA_;
  bool IsInitialized_ = false;
  bool IsShuttingDown_ = false;
  bool OculusFocusAcquiredPostLaunch_ = false;
  bool IsRecentered_ = false;
};

}  // namespace game
