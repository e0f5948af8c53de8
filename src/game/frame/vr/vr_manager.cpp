/*
 * Brings the headset runtime up and down and keeps the state that other VR code reads. OnStart
 * runs StartupVRAsync, which loads the device if needed, sets up the camera rig and then sets
 * IsInitialized_; from then on Ready answers the manager and OnUpdate refreshes the system record.
 * The focus handlers pause and resume the game and switch the head off and on, but ignore events
 * while that flag is unset. ShutdownVRAsync clears the flag and removes the listeners that startup
 * added.
 */
#include "game/frame/vr/vr_manager.h"

#include "engine/assets/assets.h"
#include "engine/xr/headset.h"
#include "game/frame/framework.h"
#include "game/frame/player_link.h"
#include "game/frame/view/camera_rig.h"
#include "game/frame/vr/vr_controller.h"

namespace game {
namespace {

using Category = VRManager::VRControllerCategory;

// Id tells controllers apart only within a category: the left Touch and the remote both have 0.
// The order counts too, as the list of connected controllers is filled in it, left before right.
constexpr std::pair<engine::Controller, VRManager::VRControllerInfo> KnownControllers[] = {
    {engine::Controller::LeftTouch, {Category::OculusTouch, 0, "Oculus Touch Controller - Left", false}},
    {engine::Controller::RightTouch, {Category::OculusTouch, 1, "Oculus Touch Controller - Right", true}},
    {engine::Controller::Remote, {Category::OculusRemote, 0, "Oculus Remote", std::nullopt}},
};

engine::Headset& Headset() { return engine::Global<engine::Headset>(); }

void GetControllersInfo(std::vector<VRManager::VRControllerInfo>& controllers) {
  controllers.clear();
  for (const auto& [controller, info] : KnownControllers) {
    if (Headset().IsConnected(controller)) controllers.push_back(info);
  }
}

/// Fills a record in place, so that the refresh of each frame allocates nothing.
void ReadSystemInfo(VRManager::VRSystemInfo& info) {
  info.TrackingSystem = {VRManager::TrackingSystem::Oculus, "oculus", Headset().Model()};
  GetControllersInfo(info.Controllers);
}

/// Takes a frame, unless nothing is loaded.
engine::Sequence UnloadDevice() {
  if (Headset().LoadedDeviceName() == VRManager::DeviceNameNone) co_return;
  Headset().LoadDeviceByName(std::string(VRManager::DeviceNameNone));
  co_await engine::NextFrame();
}

// Spelled out, because several values lie beyond those whose names the engine finds.
constexpr engine::Enumerator CategoryNames[] = {
    {"Unknown", -1},
    {"VIVE", 20},
    {"Knuckles", 21},
    {"OculusTouch", 40},
    {"OculusRemote", 41},
    {"WinMRMotion", 60},
    {"PSMove", 80},
    {"DualShock4", 81},
    {"GenericLeft", 100},
    {"GenericRight", 101},
    {"GenericBothHands", 102},
};

}  // namespace

// An unknown hand leaves the end empty, so the remote reads "Category = OculusRemote / Name =
// Oculus Remote / Right = ".
std::string VRManager::VRControllerInfo::ToString() const {
  return engine::Format("Category = {0} / Name = {1} / Right = {2}",
                        engine::EnumName(CategoryNames, static_cast<int64_t>(Category)), Name,
                        Right ? engine::Format("{0}", *Right) : "");
}

void VRManager::Describe(engine::Fields<VRManager>& fields) {
  fields.Add("_CameraCenter", &VRManager::CameraCenter_).Required();
  fields.Add("_VRController", &VRManager::VRController_).Required();
}

Ref<VRManager> VRManager::Ready() { return IsExists() && Instance()->IsInitialized() ? Instance() : nullptr; }

// Moves the parent of the camera rig, which carries the rig along. Without a manager, a centre or
// a place it does nothing.
void VRManager::MoveViewTo(Ref<Object> place) {
  const Ref<Object> center = IsExists() ? Instance()->CameraCenter() : nullptr;
  if (center && place) center->SetPositionAndRotation(place->Position(), place->Rotation());
}

Ref<Object> VRManager::CameraTransform() const {
  return CameraRig_ ? CameraRig_->MainCameraTransform() : nullptr;
}

// Queries the headset anew, so it does not depend on the kept record, which is refreshed only
// while initialized.
VRManager::VRSystemInfo VRManager::GetVRSystemInfo() const {
  VRSystemInfo info;
  ReadSystemInfo(info);
  return info;
}

void VRManager::OnStart() { Run(StartupVRAsync("Awake(auto boot)")); }

void VRManager::OnUpdate() {
  if (IsInitialized_) ReadSystemInfo(SystemInfo_);
}

engine::Sequence VRManager::StartupVRAsync(std::string reason) {
  Log::Info("## StartupVRAsync start ({0}) ----------", reason);
  Headset().FocusLost.Add(this, &VRManager::OnOculusFocusLost);
  Headset().FocusAcquired.Add(this, &VRManager::OnOculusFocusAcquired);

  Log::Info("## Starting DeviceName = {0} (Current = {1})", DeviceNameOculus, Headset().LoadedDeviceName());
  // Switching from another device waits two frames, one after the unload and one after the load;
  // from none it waits one, and with the right device loaded it does not wait.
  if (Headset().LoadedDeviceName() != DeviceNameOculus) {
    co_await UnloadDevice();
    Log::Info("## LoadDeviceByName = {0}", DeviceNameOculus);
    Headset().LoadDeviceByName(std::string(DeviceNameOculus));
    co_await engine::NextFrame();
  }

  Headset().SetEnabled(true);
  Log::Info("## Device reset finished");
  Headset().ShowOnFlatDisplay(true);
  ResetQuestSettings();
  IsRecentered_ = false;
  // Shutdown leaves the rig in place, so a later startup reuses it.
  if (!CameraRig_) SetUpCameraRig();

  // Set only after the rig setup, because Ready hands out the manager as soon as this is true.
  IsInitialized_ = true;
  EnableDeviceEvent();
  Headset().Recentered.Add(this, &VRManager::OnRecenterCallback);
  Log::Info("## StartupVRAsync end ({0}) ----------", reason);
}

engine::Sequence VRManager::ShutdownVRAsync(std::string reason) {
  // The flag spans the wait below, so a second call during it returns at once.
  if (IsShuttingDown_) co_return;
  IsShuttingDown_ = true;
  Log::Info("## ShutdownVRAsync start ({0}) ----------", reason);
  co_await UnloadDevice();

  Headset().SetEnabled(false);
  Headset().FocusLost.Remove(this, &VRManager::OnOculusFocusLost);
  Headset().FocusAcquired.Remove(this, &VRManager::OnOculusFocusAcquired);
  IsShuttingDown_ = false;
  IsInitialized_ = false;
  DisableDeviceEvent();
  Headset().Recentered.Remove(this, &VRManager::OnRecenterCallback);
  Log::Info("## ShutdownVRAsync end ({0}) ----------", reason);
}

void VRManager::SetUpCameraRig() {
  Log::Info("## Setup CameraRig");
  const auto resource = engine::Load<engine::Template>("System/OculusQuestCameraRig");
  // CameraRig_ then stays null and startup still completes; CameraTransform answers none, which
  // the focus handlers check for.
  if (!resource) return;
  Object& rig = resource->Instantiate();
  CameraRig_ = rig.GetComponent<CameraRig>();
  VRController_->SetControllers(CameraRig_);
  rig.SetParent(CameraCenter_.Get(), engine::Keep::LocalPose);
  Log::Info("## Setup CameraRig finished");
}

void VRManager::OnOculusFocusLost() {
  Log::Info("OnOculusFocusLost {0} && {1} && {2}", OculusFocusAcquiredPostLaunch_, IsInitialized_,
            Framework::IsExists());
  // A loss counts only after an accepted acquisition. Clearing the flag makes further losses do
  // nothing until the next one, so the game is paused once.
  if (!OculusFocusAcquiredPostLaunch_ || !IsInitialized_ || !Framework::IsExists()) return;

  OculusFocusAcquiredPostLaunch_ = false;
  Framework::Instance()->SetPause(true);
  if (const Ref<Object> head = CameraTransform()) head->SetActive(false);
}

void VRManager::OnOculusFocusAcquired() {
  const bool is_worn = Headset().IsUserPresent();
  Log::Info("OnOculusFocusAcquired {0} && {1} && {2}", is_worn, IsInitialized_, Framework::IsExists());
  // Focus that returns while nobody wears the headset changes nothing here: a paused game stays
  // paused and the head inactive.
  if (!is_worn || !IsInitialized_ || !Framework::IsExists()) return;

  OculusFocusAcquiredPostLaunch_ = true;
  if (Framework::Instance()->IsPause()) Framework::Instance()->SetPause(false);
  if (const Ref<Object> head = CameraTransform()) head->SetActive(true);
  if (const auto player = PlayerLink::Find()) player->RebindModelOnly();
}

}  // namespace game
