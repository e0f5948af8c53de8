/*
 * Follows the player's pointer through its states, from Ready to Active to CoolTime and back, and
 * checks the events it sends to its targets. The fixture hooks every timing of targets A and B,
 * and the miss event, into one list, so tests can compare the exact order. A shot lasts a second
 * and acts on what the beam rests on when it ends. Most tests disturb that second by a reset, a
 * mask change, a destroyed target or a menu, or give it unusual times.
 */
#include <cmath>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "game/player/pointer/pointer_event_trigger.h"
#include "game/player/seated_test.h"
#include "support/hearing.h"

namespace test {
namespace {

using namespace game;
using State = PlayerPointer::State;
using Timing = PointerEventTrigger::EventTiming;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Pointer : public SeatedTest {
 protected:
  Pointer() {
    for (const std::string name : {"A", "B"}) {
      for (const auto& [timing_name, timing] : engine::Enumerators<Timing>()) {
        Game.Find<PointerEventTrigger>(name)->AddAction(
            static_cast<Timing>(timing),
            [this, text = name + "." + std::string(timing_name)] { Events_.push_back(text); });
      }
    }
    Player->Pointer()->AddMissEvent([this] { Events_.emplace_back("Miss"); });
  }

  // Empties the list as it returns it, so each expectation covers only the events since the last
  // call.
  std::vector<std::string> TakeEvents() { return std::exchange(Events_, {}); }
  State Now() { return Player->ActivePointer()->CurrentState(); }
  // The first beam position is absent while no beam is shown.
  bool IsBeamShown() { return Player->ActivePointer()->GetPointerPos(0).has_value(); }
  /// Leaves a shot in flight, with the events so far forgotten.
  void FireAt(std::string_view name) {
    // Stops 0.2 seconds into the shot, leaving about 0.8, so that a further second is sure to pass
    // its end. The assertion leaves only this function if it fails; the calling test goes on.
    Wearer.LookAt(name);
    Wearer.Press();
    Game.Run(0.2s);
    ASSERT_EQ(Now(), State::Active);
    TakeEvents();
  }

 private:
  std::vector<std::string> Events_;
};

TEST_F(Pointer, AShotInvokesWhatItEndsOnASecondLater) {
  Wearer.LookAt("A");
  Wearer.Press();
  EXPECT_THAT(PlayingSounds(), Contains("PlayerPointerShoot"));
  EXPECT_TRUE(Game.Device().IsVibrating());
  Game.Run(0.5s);
  Wearer.LookAt("B");
  // Brings the shot to 0.95 seconds, just before its end, so nothing is invoked yet. Aiming at B
  // in mid-shot moves the pointer events first and the look events after them.
  Game.Run(0.45s);
  EXPECT_THAT(TakeEvents(), ElementsAre("A.LookEnter", "A.PointerEnter", "A.PointerExit", "B.PointerEnter",
                                        "A.LookExit", "B.LookEnter"));
  EXPECT_LT(engine::Distance(*Player->Pointer()->GetPointerPos(1), Game.Find("B")->Position()), 0.15f);

  Game.Run(0.1s);
  // B is invoked although the shot was fired at A. The target hears Invoke before PointerExit.
  EXPECT_THAT(TakeEvents(), ElementsAre("B.Invoke", "B.PointerExit"));
  EXPECT_FALSE(IsBeamShown());
  EXPECT_THAT(PlayingSounds(), Contains("PlayerPointerCharge"));

  Wearer.Press();
  Game.Run(1s);
  EXPECT_EQ(Now(), State::Ready) << "a press during the cool time is dropped";
  EXPECT_THAT(PlayingSounds(), Contains("PlayerPointerReady"));
  // The needle shows the charge, and 90 degrees is its place when the pointer is ready again.
  EXPECT_NEAR(Game.Find("Needle")->LocalEulerAngles().y, 90, 0.1f);
}

TEST_F(Pointer, ATargetDestroyedInMidShotIsAMiss) {
  FireAt("A");
  Game.Find("A")->Destroy();
  Game.Run(1s);
  EXPECT_THAT(TakeEvents(), ElementsAre("Miss"));
}

TEST_F(Pointer, AResetInMidShotInvokesTheTarget) {
  FireAt("A");
  // A reset completes the shot on its current target, unlike the destroyed target above, which
  // gives a miss.
  Player->Reset();
  Game.Step();
  EXPECT_THAT(TakeEvents(), ElementsAre("A.Invoke", "A.PointerExit"));
}

TEST_F(Pointer, DisabledInMidShotItRunsOutAsAMissAndThenOnlySputters) {
  FireAt("A");
  Player->SetFunction(Mask::Pointer, false, true);
  // The target is released within the call, but the shot keeps its Active state until its time is
  // up and then reports a miss, as it has no target left.
  EXPECT_THAT(TakeEvents(), ElementsAre("A.PointerExit"));
  EXPECT_EQ(Now(), State::Active);
  Game.Run(1s);
  EXPECT_THAT(TakeEvents(), ElementsAre("Miss"));

  Wearer.LookAt("B");
  Wearer.Press();
  EXPECT_THAT(PlayingSounds(), Contains(StartsWith("PlayerSwitchNGShoot")));
  Game.Run(0.5s);
  // Pressed 0.5 seconds after the first press. The sputter must be over at 1.05 seconds from the
  // first, so the second press does not restart its time.
  Wearer.Press();
  EXPECT_TRUE(Game.Find("Player/Pointer/Sputter")->IsActive());
  Game.Run(0.55s);
  EXPECT_FALSE(Game.Find("Player/Pointer/Sputter")->IsActive()) << "the second press did not prolong it";
  EXPECT_THAT(TakeEvents(), IsEmpty());

  Player->SetFunction(Mask::Pointer, true, true);
  EXPECT_THAT(PlayingSounds(), Contains("PlayerSwitchAvailable"));
  Game.Step();
  // Looking from A to B while disabled sent nothing. The owed exit and enter arrive in the first
  // frame after the pointer is enabled.
  EXPECT_THAT(TakeEvents(), ElementsAre("A.LookExit", "B.LookEnter"));
}

TEST_F(Pointer, EnabledAgainInMidShotItLetsTheShotRunOutAndStaysAlive) {
  FireAt("A");
  Player->SetFunction(Mask::Pointer, false, true);
  Player->SetFunction(Mask::Pointer, true, true);
  Game.Run(1s);
  // Both calls come before the next frame: disabling releases A, then the beam finds it again and
  // the same shot still invokes it.
  EXPECT_THAT(TakeEvents(), ElementsAre("A.PointerExit", "A.PointerEnter", "A.Invoke", "A.PointerExit"));
  Shoot(Game, "B");
  EXPECT_THAT(TakeEvents(), Contains("B.Invoke"));
}

TEST_F(Pointer, AShotCutOffByTheMenusEndsSilently) {
  FireAt("A");
  Player->SetActivePointerType(PlayerPointer::Type::Outgame);
  Player->SetFunctionMask(Player::AllFunctions, false);
  // Pointer() is still the pointer of the game, while ActivePointer() is now the menu's. The mask
  // change ends the game pointer's shot without Invoke or Miss.
  EXPECT_EQ(Player->Pointer()->CurrentState(), State::CoolTime);

  Player->SetActivePointerType(PlayerPointer::Type::Ingame);
  Game.Step();
  // Coming back does not make the player sit out the rest of the cool time.
  EXPECT_EQ(Now(), State::Ready);
  EXPECT_FALSE(IsBeamShown());
  EXPECT_THAT(TakeEvents(), ElementsAre("A.PointerExit"));
}

TEST_F(Pointer, TheMenuBeamStaysOnItsTargetAndWorksWithTheBodyHidden) {
  Player->SetActivePointerType(PlayerPointer::Type::Outgame);
  Player->SetFunctionMask(Mask::Pointer | Mask::PushButton, false);
  Shoot(Game, "A");
  // The menu beam is shown before any shot, hence the early PointerEnter, and returns to its
  // target after the invocation, hence the second one.
  EXPECT_THAT(TakeEvents(),
              ElementsAre("A.PointerEnter", "A.LookEnter", "A.Invoke", "A.PointerExit", "A.PointerEnter"));

  // The listener clears all functions from inside Invoke. The pointer must still send PointerExit
  // after it and must not enter the target again.
  Game.Find<PointerEventTrigger>("A")->AddAction(Timing::Invoke,
                                                 [this] { Player->SetFunctionMask({}, false); });
  Shoot(Game, "A");
  EXPECT_THAT(TakeEvents(), ElementsAre("A.Invoke", "A.PointerExit")) << "a listener took the pointer away";
  EXPECT_FALSE(IsBeamShown());
}

TEST_F(Pointer, TheCoolTimeScalesAndIsOverAtOnceAtZeroOrLess) {
  // Doubled, the cool time takes 144 frames. Zero and negative scales do not hang or go backwards
  // but end after a single frame, give or take one for where counting starts.
  for (const auto& [scale, frames] : {std::pair{2.0f, 144}, {0.0f, 1}, {-1.0f, 1}}) {
    Player->Pointer()->SetCoolTimeScale(scale);
    Shoot(Game, "A");
    const int start = Time::FrameCount();
    ASSERT_TRUE(Game.RunUntil([this] { return Now() == State::Ready; }));
    EXPECT_NEAR(Time::FrameCount() - start, frames, 1) << scale;
  }
}

TEST_F(Pointer, WithNoTimesAShotIsOverAtOnceAndItsBeamStaysFinite) {
  Game.Load(R"(
- name: Instant
  template: Player/Pointer
  components: [PlayerPointer: {_PointerActiveTime: 0, _PointerCoolTime: -1, _PointerDisableTime: 0}]
  overrides: {Beam: {components: [PlayerPointerEffect: {_BlinkingPointer: false, _EffectDurationScale: 0}]}}
)");
  const auto instant = Game.Find<PlayerPointer>("Instant");
  instant->RequestStart();
  // Even without duration each state holds for one frame, so none is skipped. The width is checked
  // every time because dividing by a zero duration would make it infinite or not a number.
  for (const State expected : {State::Active, State::CoolTime, State::Ready}) {
    Game.Step();
    EXPECT_EQ(instant->CurrentState(), expected);
    EXPECT_TRUE(std::isfinite(Game.Find<engine::LineRenderer>("Instant/Beam")->WidthMultiplier()));
  }
  instant->SetEnable(false, false);
  Game.Step();
  EXPECT_EQ(instant->ChargeRate(), 0);
}

TEST_F(Pointer, AResetPutsWhatDanglesFromTheSwitchBackAtRest) {
  Game.Load(R"(
- name: Spare
  template: Player/Pointer
  components: [PlayerPointer: {_Switch: .}, PlayerSwitch: {_Rigidbodies: [Charm]}]
  children: [{name: Charm, position: [0, -0.1, 0], components: [Rigidbody]}]
)");
  const auto charm = Game.Find<engine::Rigidbody>("Charm");
  Game.Run(0.5s);
  // Makes sure that the charm is really falling, or the reset would have nothing to undo.
  ASSERT_LT(charm->Velocity().y, -1);
  Game.Find<PlayerPointer>("Spare")->Reset();
  EXPECT_TRUE(engine::Same(charm->Owner().LocalPosition(), {0, -0.1f, 0}));
  EXPECT_TRUE(engine::IsZero(charm->Velocity()));
}

TEST_F(Pointer, ATiltedBeamHitsWhereItPointsAndTiltsBack) {
  const Ref<Object> beam = Player->Pointer()->PointerRootTransform();
  const engine::Pose before = beam->WorldPose();
  Player->Pointer()->ChangePointerOffsetYAndAngleX(0.13f, 20);
  Shoot(Game, "A");
  EXPECT_THAT(TakeEvents(), Contains("A.Invoke"));
  // Negative pitch looks up. The beam is tilted down by 20 degrees, so the wearer has to raise the
  // head by more than 10 to hit A.
  EXPECT_LT(Game.Device().Wearer().Pitch(), -10);

  Player->Pointer()->RevertPointerOffsetYAndAngleX();
  // The beam turns with the head, so it can only be compared with its old pose once the head is
  // level again.
  Wearer.Face(0, 0);
  EXPECT_TRUE(engine::Same(beam->Position(), before.Position) &&
              engine::Same(beam->Forward(), before.Rotation * Axis::Forward));
}

TEST_F(Pointer, ItsCreationUndoesNoEarlierCall) {
  Game.Load("- {name: Spare, template: Player/Pointer, active: false}");
  const auto spare = Game.Find<PlayerPointer>("Spare");
  const float height = spare->PointerRootTransform()->LocalPosition().y;
  // Both calls reach the pointer while its object is still inactive. Activating it must neither
  // enable it again nor take the raised height for the original one, which the revert below would
  // then restore.
  spare->SetEnable(false, false);
  spare->ChangePointerOffsetYAndAngleX(1, 0);
  spare->Owner().SetActive(true);
  Game.Step();
  EXPECT_EQ(spare->CurrentState(), State::Disable);
  EXPECT_FALSE(spare->GetPointerPos(0));
  spare->RevertPointerOffsetYAndAngleX();
  EXPECT_EQ(spare->PointerRootTransform()->LocalPosition().y, height);
}

TEST_F(Pointer, OnlyTheCollidersOwnObjectIsPointable) {
  // The cover is a child of A with a collider of its own. The beam stops at the cover, and a hit
  // on it is not passed up to the trigger on A, so the shot is a miss.
  Object::Create("Cover", Game.Find("A").Get()).AddComponent<engine::BoxCollider>();
  Shoot(Game, "A");
  EXPECT_THAT(TakeEvents(), ElementsAre("Miss"));
}

}  // namespace
}  // namespace test
