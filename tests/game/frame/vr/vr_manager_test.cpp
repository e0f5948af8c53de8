/*
 * Checks the life of the headset manager: start-up, loss of focus, shutdown and restart, and
 * changes to the render settings. Each test boots its own game, acts on the manager or the
 * simulated device, and reads the result from the framework, the graphics settings or the log.
 * Start-up, shutdown and the MSAA change are spread over frames, so the number of steps or seconds
 * between two checks matters. A last test covers a component that switches objects off by
 * platform.
 */
#include "game/frame/vr/vr_manager.h"

#include <gmock/gmock.h>

#include "engine/render/graphics.h"
#include "engine/xr/headset.h"
#include "game/frame/framework.h"
#include "support/boot.h"
#include "support/user.h"

namespace test {
namespace {

using namespace game;
using engine::FoveationLevel;
using engine::Global;

TEST(VRManager, StartsAFrameLaterForEachDeviceThatMustBeLoaded) {
  for (const auto& [loaded, frames] : {std::pair{"Oculus", 1}, {"None", 2}, {"OpenVR", 3}}) {
    TestGame game;
    Global<engine::Headset>().LoadDeviceByName(loaded);
    game.Load("- template: System/Framework");
    const Ref<VRManager> manager = VRManager::Instance();
    // Moved before start-up ends, so the event handler below can show that the head already stands
    // at the camera centre when listeners are told.
    manager->CameraCenter()->SetPosition({4, 1, 0});
    Vector3 head;
    manager->EnableDeviceEvent.Add([&] { head = VRManager::Ready()->CameraTransform()->Position(); });

    // Checks both sides of the limit: for "OpenVR" two steps are too few and the third completes
    // the start-up.
    game.Step(frames - 1);
    EXPECT_FALSE(manager->IsInitialized()) << loaded;
    game.Step();
    EXPECT_TRUE(engine::Same(head, {4, 1, 0})) << loaded;
  }
}

TEST(VRManager, PausesWhileTheFocusIsLostAndARegainPopsAnyonesPause) {
  TestGame game;
  game.Device().SetFocused(false);
  StartFramework(game);
  User user(game);
  const Ref<Object> head = VRManager::Instance()->CameraTransform();
  Global<engine::Headset>().FocusLost();
  EXPECT_FALSE(Framework::Instance()->IsPause()) << "it has never had the focus";

  game.Pause();
  // This pause came from the game and not from a lost focus, yet regaining the focus ends it as
  // well.
  user.RegainFocus();
  EXPECT_FALSE(Framework::Instance()->IsPause());

  user.LoseFocus();
  EXPECT_TRUE(Framework::Instance()->IsPause());
  EXPECT_FALSE(head->IsActive());
  user.RegainFocus();
  EXPECT_FALSE(Framework::Instance()->IsPause());
  EXPECT_TRUE(head->IsActive());
}

TEST(VRManager, ShutsDownAndStartsAgainWithTheSameRig) {
  TestGame game;
  StartFramework(game);
  const Ref<VRManager> manager = VRManager::Instance();
  const Ref<Object> head = manager->CameraTransform();
  int shutdowns = 0;
  manager->DisableDeviceEvent.Add([&] { ++shutdowns; });
  manager->Run(manager->ShutdownVRAsync("first"));
  // Begun before the first shutdown has finished; it must not raise the event a second time.
  manager->Run(manager->ShutdownVRAsync("second"));
  game.Step(2);
  EXPECT_EQ(shutdowns, 1);
  EXPECT_FALSE(manager->IsInitialized());

  manager->Run(manager->StartupVRAsync("again"));
  game.Step(3);
  EXPECT_EQ(manager->CameraTransform(), head);
  User(game).LoseFocus();
  // One log line for one loss shows that the restart did not leave two focus handlers registered.
  EXPECT_EQ(game.Log().Count("OnOculusFocusLost"), 1);
}

TEST(VRManager, StagesAnMsaaChangeInGameTimeAndRefusesASecond) {
  TestGame game;
  StartFramework(game);
  VRManager& manager = *VRManager::Instance();
  const engine::Graphics& graphics = Global<engine::Graphics>();
  // These values are already in force, so there is nothing to change and the answer is false.
  EXPECT_FALSE(manager.CheckChangeQuestSettings(1, FoveationLevel::Off, 0));

  EXPECT_TRUE(manager.CheckChangeQuestSettings(1, FoveationLevel::High, 4));
  EXPECT_EQ(game.Device().Foveation(), FoveationLevel::High);
  game.Run(0.3s);
  game.Pause();
  game.Run(1s);
  // The foveation changed at once, but the rest is in stages. A full second of pause leaves the
  // scale at its interim 0.95, and the change completes only after the game resumes.
  EXPECT_FLOAT_EQ(graphics.RenderScale(), 0.95f);
  // Returns true although the change is skipped, so callers cannot take the result as proof that
  // the values were applied.
  EXPECT_TRUE(manager.CheckChangeQuestSettings(0.5f, FoveationLevel::High, 2));
  EXPECT_TRUE(game.Log().Has("Skip:SetQuestResolutionScaleAndMSAA"));

  game.Resume();
  game.Run(0.4s);
  EXPECT_EQ(graphics.RenderScale(), 1);
  EXPECT_EQ(graphics.Msaa(), 4);
  EXPECT_FALSE(manager.CheckChangeQuestSettings(1, FoveationLevel::High, 4))
      << "the refused values were not kept";
}

TEST(VRManager, RestoresTheLatestBackupAndNothingWithoutOne) {
  TestGame game;
  StartFramework(game);
  VRManager& manager = *VRManager::Instance();
  const engine::Graphics& graphics = Global<engine::Graphics>();
  manager.SetQuestResolutionScale(0.7f);
  manager.RestoreQuestSettings();
  // Without a backup, restoring leaves the 0.7 alone.
  EXPECT_EQ(graphics.RenderScale(), 0.7f);

  manager.BackupCurrentQuestSettings();
  manager.SetQuestResolutionScale(0.6f);
  manager.BackupCurrentQuestSettings();
  manager.SetQuestResolutionScale(0.05f);
  // The scale has a floor: 0.05 is raised to 0.1.
  EXPECT_EQ(graphics.RenderScale(), 0.1f);
  manager.RestoreQuestSettings();
  // The second backup replaced the first, so 0.6 comes back and not 0.7.
  EXPECT_EQ(graphics.RenderScale(), 0.6f);
}

TEST(PlatformLevelOfDetail, KeepsOnlyWhatIsMeantForTheHeadset) {
  TestGame game;
  game.Load(R"(
- {name: Any, components: [PlatformLevelOfDetail]}
- {name: Others, components: [PlatformLevelOfDetail: {_PlatformMask: [PC, PS4]}]}
)");
  game.Step();
  EXPECT_TRUE(game.Find("Any")->IsActive());
  EXPECT_FALSE(game.Find("Others")->IsActive());
}

}  // namespace
}  // namespace test
