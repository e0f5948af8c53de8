/*
 * Moves the simulated head out of its seat and back to check when the pose warning appears, pauses
 * the game and lets it go on. The warning, the calibration that a press on it opens, and other
 * pauses overlap, so several tests end one while another is still in force. The overlay camera is
 * watched along with them, since it must stay on as long as any of these needs it.
 */
#include "game/frame/view/qv_additional_camera_data.h"
#include "game/frame/vr/calibration.h"
#include "game/player/pose/player_pose_checker.h"
#include "game/player/seated_test.h"
#include "support/pictures.h"

namespace test {
namespace {

using namespace game;

class Pose : public SeatedTest {
 protected:
  bool IsWarned() { return Player->GetPlayerPoseChecker()->IsWarningShowing(); }
  bool IsOverlayOn() { return Game.World().FindComponents<QVAdditionalCameraData>().at(0)->OverlayEnabled(); }
  void LeanTo(Vector3 offset) {
    Game.Device().Wearer().Lean(offset);
    Wearer.Finish();
  }
  void CloseCalibration() {
    Game.Run(1.1s);
    Game.Device().Press();
    Game.Step();
  }
};

TEST_F(Pose, LeaningOutPausesUnderTheWarningAndSittingBackResumes) {
  Wearer.Face(40, 10);
  Wearer.LeanOut();
  Game.Run(0.4s);
  EXPECT_TRUE(IsPaused());
  // Counts strongly blue pixels; 0.05 per cent of the picture is enough to show that the warning
  // is drawn.
  EXPECT_GT(TakePicture("pose_warning").ShareOf([](Color color) { return color.B > 0.7f; }), 0.0005f);

  Wearer.SitBack();
  EXPECT_FALSE(IsPaused());
  // The game resumes at once, but the overlay is switched off only after a short while.
  Game.Run(0.4s);
  EXPECT_FALSE(IsOverlayOn());
}

TEST_F(Pose, WarnsOfEachBadPostureOnlyWhileTheCheckIsOn) {
  // The rows come in near pairs: 0.35 to the side passes and 0.45 does not, and the same drop of
  // 0.25 is fine when the head is also 0.3 forward.
  const struct {
    Vector3 Offset;
    float Yaw, Pitch;
    bool IsBad;
  } postures[] = {
      {{0.35f, 0, 0}, 0, 0, false},     {{0.45f, 0, 0}, 0, 0, true},
      {{0, -0.25f, 0.3f}, 0, 0, false}, {{0, -0.25f, 0}, 0, 0, true},  // sunk into the body
      {{0, 0.3f, 0}, 180, 70, true},                                   // looking down its neck
  };
  for (const auto& [offset, yaw, pitch, is_bad] : postures) {
    // Switching the check off clears the warning of the previous row and keeps the move itself
    // from being judged. After it is switched on, one frame must be enough.
    Player->SetFunction(Mask::CheckCameraPos, false, false);
    Wearer.Face(yaw, pitch);
    LeanTo(offset);
    EXPECT_FALSE(IsWarned());
    Player->SetFunction(Mask::CheckCameraPos, true, false);
    Game.Step();
    EXPECT_EQ(IsWarned(), is_bad) << engine::Format("{0}", offset);
  }
}

TEST_F(Pose, LookingAroundFromTheSeatNeverWarns) {
  // Covers 19 yaws by 11 pitches, 209 directions, and stops at the first that warns.
  for (int yaw = -135; yaw <= 135; yaw += 15) {
    for (int pitch = -75; pitch <= 75; pitch += 15) {
      Wearer.Face(static_cast<float>(yaw), static_cast<float>(pitch));
      Game.Step();
      ASSERT_FALSE(IsWarned()) << yaw << ", " << pitch;
    }
  }
}

TEST_F(Pose, APressInTheFrameOfTheRecoveryDoesNotFire) {
  // An empty safe area makes even the normal seat a bad pose. It is restored right before the
  // press, so recovery and press meet in one frame, and the press must not reach the pointer.
  Player->GetPlayerPoseChecker()->ChangeSafeAreaSize({});
  Game.Step(5);
  Player->GetPlayerPoseChecker()->RevertSafeAreaSize();
  Wearer.Press();
  Game.Step(5);
  EXPECT_FALSE(IsPaused());
  EXPECT_FALSE(Player->Pointer()->IsPointerActive());
}

TEST_F(Pose, TheCalibrationThatItOpensLeavesAnotherPauseStanding) {
  Wearer.LeanOut();
  Wearer.Press();
  EXPECT_TRUE(Calibration::IsUnderWay());
  Game.Run(0.5s);
  EXPECT_FALSE(IsWarned());
  EXPECT_TRUE(IsOverlayOn());

  // A second pause, independent of the calibration's. Closing the calibration may lift only its
  // own, so the game stays paused until Resume.
  Game.Pause();
  Wearer.SitBack();
  CloseCalibration();
  Game.Run(1s);
  EXPECT_TRUE(IsPaused());
  Game.Resume();
  EXPECT_FALSE(IsPaused());
}

TEST_F(Pose, AWarningThatAppearsAsTheCalibrationClosesStaysVisible) {
  Player->SetFunction(Mask::CheckCameraPos, false, false);
  Calibration::Find()->DisplayCalibration(nullptr);
  // Leans a metre forward while the calibration is open, which holds the warning back. It appears
  // after closing, and the fading calibration must not take the overlay away from it.
  LeanTo({0, 0, 1});
  EXPECT_FALSE(IsWarned());
  CloseCalibration();
  Game.Run(1s);
  EXPECT_TRUE(IsWarned()) << "the distance is checked whatever the mask says";
  EXPECT_TRUE(IsOverlayOn());
}

}  // namespace
}  // namespace test
