/*
 * Runs state-machine actions and timeline clips against the real seated player and checks what
 * they do to it. A test loads its scene as text, through StartMachine or through Play, then lets
 * game time pass or makes the wearer act, and reads back the machine's state or the player's.
 * Game, Wearer and Player belong to the fixture, which is built anew for each test.
 */
#include "engine/timeline/playable_director.h"
#include "game/player/body/player_ik.h"
#include "game/player/seated_test.h"

namespace test {
namespace {

using namespace game;

class PlayerScripting : public SeatedTest {
 protected:
  // The doubled braces are escapes for Format, which replaces only {0}.
  Ref<engine::PlayableDirector> Play(std::string_view clips) {
    Game.Load(engine::Format("- {{name: Cut, components: [PlayableDirector: {{timeline: [{0}]}}]}}", clips));
    const auto director = Game.Find<engine::PlayableDirector>("Cut");
    director->Play();
    return director;
  }
};

TEST_F(PlayerScripting, AnInvokeThatSwapsTheListenersIsHeardOnce) {
  // If a listener set during a press heard that same press, the first shot would run on to Third.
  // Third leads back on the older events, so a listener left over from before would show at the
  // last shot.
  const auto machine = StartMachine(R"(
       First: {do: [SetPointerEvent: {Trigger: ../Button, InvokeEvent: Second}]}
       Second: {do: [SetPointerEvent: {Trigger: ../Button, InvokeEvent: Third}]}
       Third: {on: {First: First, Second: Second}}
)");
  for (const std::string_view state : {"Second", "Third", "Third"}) {
    Shoot(Game, "Button");
    EXPECT_EQ(machine->ActiveStateName(), state);
  }
}

TEST_F(PlayerScripting, WaitsIgnoreAnUnsetAnswerAndTimeOutInGameTime) {
  const auto machine = StartMachine(R"(
       Asking: {do: [WaitPlayerGesture: {YesEvent: Away}], next: Asking}
       Away: {do: [WaitPlayerHandShakeGesture: {YesGestureEvent: Called, NoGestureEvent: Bored, Timeout: 3}]}
       Called: {do: [SetProcessingHandGestureFlag: {IsProcessingHandGesture: true}], next: Away}
       Bored: {}
)");
  // A shaken head is a no, for which Asking names no event, so the wait goes on.
  Wearer.ShakeHead();
  Game.Run(1s);
  EXPECT_EQ(machine->ActiveStateName(), "Asking");
  Wearer.Nod();
  EXPECT_TRUE(Player->HandGesture()->WaitingGesture());
  Wearer.ShakeHands();
  // The handshake leads through Called, which sets the flag and returns to Away.
  EXPECT_TRUE(Player->HandGesture()->IsProcessingGesture());

  // The 5 s spent paused must not count towards the 3 s timeout: 2.3 s of play still leave Away,
  // and 0.7 s more bring Bored.
  Game.Pause();
  Game.Run(5s);
  Game.Resume();
  Game.Run(2.3s);
  EXPECT_EQ(machine->ActiveStateName(), "Away");
  Game.Run(0.7s);
  EXPECT_EQ(machine->ActiveStateName(), "Bored");
  EXPECT_FALSE(Player->HandGesture()->WaitingGesture());
}

TEST_F(PlayerScripting, ActionsChangeTheirOwnBitsAndKeepTheUnknownOnes) {
  const Mask before = Player->CurrentFunctionMask();
  // At x = 1 and facing along +x, the player has the origin one unit behind, which is where the
  // button is expected below.
  Player->SetTransform({1, 0, 0}, engine::Euler(0, 90, 0), true);
  const auto machine = StartMachine(R"(
       Off:
         do:
           - EnablePlayerPointer: {EnableFlag: false}
           - ActivatePlayerModel: {EnableFlag: false}
           - ActivatePlayerChairModel: {EnableFlag: false}
           - EnablePlayerHandGesture: {EnableFlag: false}
           - LocateBehindPlayer: {LocateTarget: ../Button, Distance: 9}
       Charged: {do: [EnablePlayerPointer: {FullCharge: true}]}
)");
  // Comparing the whole mask also catches a change to a bit that none of these actions should
  // touch.
  EXPECT_EQ(Player->CurrentFunctionMask(), before & ~(Mask::Pointer | Mask::ShowModel | Mask::HandGesture));
  EXPECT_FALSE(Game.Find("Player/Wheelchair")->IsActive());
  EXPECT_TRUE(engine::IsZero(Game.Find("Button")->Position()));

  Game.Run(1s);
  machine->SetState("Charged");
  Game.Step();
  EXPECT_EQ(Player->Pointer()->CurrentState(), PlayerPointer::State::Ready);
}

TEST_F(PlayerScripting, ThePointerClipRevertsAtItsEndAndAtAStopBeforeItsStart) {
  const auto director =
      Play("ChangeEnablePlayerPointer: {at: 1, for: 1}, SetPlayerSyncCamera: {at: 3, _SyncCamera: false}");
  Game.Run(1.5s);
  EXPECT_FALSE(Player->HasFunction(Mask::Pointer));
  Game.Run(1s);
  EXPECT_TRUE(Player->HasFunction(Mask::Pointer));
  Game.Run(1s);
  EXPECT_TRUE(Player->HasFunction(Mask::FixedCamera));

  // The pointer is off before this second play, and the stop comes three steps in, well before the
  // clip starts at 1 s. It is on afterwards, so the stop enables it rather than bringing back the
  // earlier value.
  Player->SetFunction(Mask::Pointer, false, false);
  director->Play();
  Game.Step(3);
  director->Stop();
  EXPECT_TRUE(Player->HasFunction(Mask::Pointer));
}

TEST_F(PlayerScripting, TheSafeAreaClipWidensTheBoxForItsLength) {
  Play("ChangePlayerSafeAreaSize: {for: 1, _SafeAreaSize: 3}");
  // The wearer stays leaning out, so the pause comes as soon as the wider box ends.
  Wearer.LeanOut();
  EXPECT_FALSE(IsPaused());
  Game.Run(1s);
  EXPECT_TRUE(IsPaused());
}

TEST_F(PlayerScripting, TheHeadClipsBlendTheHeadOffTheCameraAndBack) {
  const Ref<Object> head = Player->Owner().FindRecursive("Head");
  Wearer.Face(60, 0);
  Play("SetPlayerHeadIKWeight: {for: 2}, SetPlayerHeadIKWeight: {at: 4, for: 2, _ApplyIK: true}");
  // The first clip takes the yaw from 60 over 30 to 0 at 2 s, and the second brings it back from 4
  // s to 6 s. DeltaAngle makes a reading such as 359.9 count as -0.1.
  for (const float yaw : {30, 0, 0, 0, 30, 60, 60}) {
    Game.Run(1s);
    EXPECT_NEAR(engine::DeltaAngle(0, head->EulerAngles().y), yaw, 2);
  }
}

}  // namespace
}  // namespace test
