/*
 * Drives a simulated headset through the test game's device and checks buttons, keys, focus
 * notices, vibration and tracked poses. Input set on the device is seen by Headset after a game
 * step. The last test needs no game and feeds display times straight to FramePacer, which answers
 * how many world frames to run.
 */
#include "engine/xr/headset.h"

#include <gmock/gmock.h>

#include "app/game_loop.h"
#include "support/user.h"

namespace test {
namespace {

using namespace engine;

constexpr std::string_view TurnedRig = R"(
- name: Space
  position: [3, 1.2, -2]
  rotation: [0, 130, 0]
  children:
    - {name: Head, components: [TrackedPose: Head]}
    - {name: Left, components: [TrackedPose: LeftHand]}
)";

TEST(Headset, APressOrAKeyPulsesForOneFrame) {
  TestGame game;
  const Headset& headset = Global<Headset>();
  game.Device().Press(Controller::LeftTouch);
  game.Device().HoldKey(Key::C);
  game.Step();
  EXPECT_TRUE(headset.IsPrimaryButtonDown(Controller::LeftTouch));
  EXPECT_FALSE(headset.IsPrimaryButtonDown(Controller::RightTouch));
  EXPECT_TRUE(headset.IsKeyDown(Key::C));

  game.Step();
  // Down belongs to the first frame alone, while Held lasts as long as the key, which is never
  // released here.
  EXPECT_FALSE(headset.IsPrimaryButtonDown(Controller::LeftTouch));
  EXPECT_FALSE(headset.IsKeyDown(Key::C));
  EXPECT_TRUE(headset.IsKeyHeld(Key::C));
}

TEST(Headset, ReportsFocusOnlyOnceEnabledAndWorn) {
  TestGame game;
  Headset& headset = Global<Headset>();
  std::string notices;
  headset.FocusAcquired.Add([&] { notices += '+'; });
  headset.FocusLost.Add([&] { notices += '-'; });
  game.Step(3);
  EXPECT_EQ(notices, "");

  headset.SetEnabled(true);
  game.Step(3);
  game.Device().SetUserPresent(false);
  // Focus lost and regained while the headset is off adds no notice: taking it off has already
  // given the one minus.
  User(game).LoseFocus();
  User(game).RegainFocus();
  EXPECT_EQ(notices, "+-");

  game.Device().SetUserPresent(true);
  game.Step();
  EXPECT_EQ(notices, "+-+");
}

TEST(Headset, EndsAForgottenVibrationEvenWhilePaused) {
  TestGame game;
  game.Pause();
  Global<Headset>().SetVibration(Controller::RightTouch, {1, 1});
  // Brackets the cut-off: still vibrating at 1.9 s, ended by 2.1 s, with the world paused
  // throughout.
  game.Run(1.9s);
  EXPECT_TRUE(game.Device().IsVibrating());
  game.Run(0.2s);
  EXPECT_FALSE(game.Device().IsVibrating());
}

TEST(TrackedPose, TheHeadsRayMeetsANearPointFromATurnedSeat) {
  TestGame game;
  const Ref<Object> head = game.Load(TurnedRig).Find("Head");
  // Only about 0.7 from the rig's origin, so a small error in the head's position turns the ray
  // noticeably.
  const Vector3 point{3.5f, 0.7f, -2.1f};
  User(game).LookAt(point);
  EXPECT_LT(Angle(head->Forward(), point - head->Position()), 0.1f);
  EXPECT_LT(game.Find("Left")->LocalPosition().x, 0);
}

TEST(TrackedPose, ADestroyedOneIsForgotten) {
  TestGame game;
  game.Load(TurnedRig).Find("Head")->Destroy();
  game.Step(2);
  EXPECT_THAT(game.Log().Complaints(), testing::IsEmpty());
}

TEST(FramePacer, KeepsTheWorldsRateOnAnyDisplayButDropsALongStall) {
  using Duration = game::FramePacer::Duration;
  for (const int rate : {20, 60, 72, 90, 144}) {
    game::FramePacer pacer;
    int frames = 0;
    for (int picture = 0; picture < 10 * rate; ++picture) frames += pacer.Advance(Duration(1.0 / rate));
    // Ten seconds at 72 frames make 720. At 20 pictures a second that is 3.6 frames each, so the
    // fraction must carry over from picture to picture.
    EXPECT_EQ(frames, 720) << rate;
  }

  game::FramePacer pacer;
  // The first picture lasts 11.9 ms, less than a frame's 13.9, yet must give one frame, so small
  // jitter may not cause a skipped or doubled one.
  for (const double jitter : {-0.002, 0.002, 0.002, -0.002})
    EXPECT_EQ(pacer.Advance(Duration(1.0 / 72 + jitter)), 1);
  EXPECT_EQ(pacer.Advance(1h), game::FramePacer::MostFramesPerPicture);
  // The rest of the hour is dropped, not owed to later pictures.
  EXPECT_EQ(pacer.Advance(0s), 0);
}

}  // namespace
}  // namespace test
