// The sample's Stage, played through the device.
#include "support/walkthrough/stage.h"

#include <gmock/gmock.h>

#include "engine/physics/rigidbody.h"
#include "game/flow/areas/game_utils.h"
#include "game/frame/captions/caption_manager.h"
#include "game/partner/commands/partner_ai.h"
#include "game/partner/gaze/partner_look_at_ai.h"
#include "game/partner/partner.h"
#include "game/stage/battle/phantom_battle_manager.h"
#include "support/allocations.h"
#include "support/boot.h"
#include "support/hearing.h"
#include "support/matchers.h"
#include "support/menus.h"
#include "support/pictures.h"
#include "support/pointing.h"
#include "support/sanitizers.h"

namespace {

using namespace game;
using namespace test;

// The partner's entry is at (2, 0, 2) and the player's at the room's origin, so ExpectHerFree can
// tell by her position alone that this room has placed her.
constexpr auto NextRoom = R"(
- name: Room
  components: [Room: {_PlayerEntryTransform: ., _PartnerEntryTransform: Entry}, NavMeshSurface]
  children:
    - {name: Entry, position: [2, 0, 2]}
    - {name: Floor, components: [BoxCollider: {center: [0, -0.1, 0], size: [9, 0.2, 9]}]}
)";

class Stage : public testing::Test {
 protected:
  Stage() {
    StartIn(Game.Provide("Scenes/Parlour", NextRoom), "Stage");
    Lirra = Partner::Instance();
  }

  /// Answers the cue, and runs until the phantom holds her.
  void PassTo(std::string_view cue) {
    // The cue has to be up before the hands shake. A call made during "Wait" counts as early, and
    // a second one in the same phase loses the battle.
    AwaitCue(Game, cue);
    User(Game).ShakeHands();
    AwaitCue(Game, "Wait");
  }
  // Uses the controller without checking that it is there, so ask only while the battle has her;
  // ExpectHerFree expects the component to be gone.
  bool IsHeld() const { return Lirra->Owner().GetComponent<PhantomBattle_ActionController>()->IsSyncing(); }
  static bool HasPointer() { return Player::Instance()->HasFunction(Player::FunctionMask::Pointer); }

  void ExpectHerFree() {
    Game.Run(1s);
    EXPECT_FALSE(Lirra->Owner().GetComponent<PhantomBattle_ActionController>());
    EXPECT_TRUE(Lirra->IsIdle());
    EXPECT_FALSE(Lirra->Owner().GetComponent<engine::Rigidbody>()->IsKinematic());
    EXPECT_FALSE(Lirra->IK()->GetSmoothLookAt().Target());
    EXPECT_THAT(Lirra->Owner().Position(), IsNear({2, 0, 2}, 0.02f));
    EXPECT_TRUE(HasPointer());
    // Fails on a playing sound whose name contains either word; silence passes too.
    EXPECT_THAT(PlayingSounds(), testing::Each(testing::Not(testing::ContainsRegex("Heartbeat|BGMBattle"))));
  }

  TestGame Game;
  Ref<Partner> Lirra;
};

TEST_F(Stage, IsWonByCallingOnBothCues) {
  WinBattle(Game);
  EXPECT_EQ(Game.Find<PhantomBattleManager>("Battle")->CurrentPhaseNo(), 2);
  AwaitArea(Game, "Parlour");
  ExpectHerFree();
  EXPECT_THAT(Game.Log().Complaints(), testing::IsEmpty());
}

TEST_F(Stage, IsLostBySilenceAndCanBeWonAtTheNextTry) {
  LoseBattle(Game);
  AwaitArea(Game, "GameOver");
  // Checked before the retry, so that the second battle starts with a partner who carries nothing
  // over from the first.
  EXPECT_FALSE(Lirra->Owner().GetComponent<PhantomBattle_ActionController>());
  Choose(Game, "Retry/Choices/Current");
  AwaitArea(Game, "Stage");
  WinBattle(Game);
  AwaitArea(Game, "Parlour");
}

// The early call after "Rehearse" only raises the warning, and the phase still reaches "Now". The
// warning is down again when the next hold begins, and two early calls there end in GameOver.
TEST_F(Stage, ForgivesOneEarlyCallInEachPhaseButNotTwo) {
  const auto is_warned = [this] { return Game.Find("Cues/Wait/TooEarly")->IsActiveInHierarchy(); };
  PassTo("Rehearse");
  User(Game).ShakeHands();
  EXPECT_TRUE(is_warned());

  PassTo("Now");
  EXPECT_FALSE(is_warned());
  User(Game).ShakeHands();
  User(Game).ShakeHands();
  AwaitArea(Game, "GameOver");
}

TEST_F(Stage, TakesACallUntilTheCueGoes) {
  PassTo("Rehearse");
  // Answers 2.3 s after the first "Now" and 2.6 s after the second. Had either come too late,
  // "Leave" would not follow.
  for (const Duration delay : {Duration(2.3s), Duration(2.6s)}) {
    AwaitCue(Game, "Now");
    Game.Run(delay);
    User(Game).ShakeHands();
  }
  EXPECT_NO_THROW(AwaitCue(Game, "Leave"));
}

TEST_F(Stage, KeepsHerInItsGripThroughBothKindsOfPause) {
  PassTo("Rehearse");
  EXPECT_FALSE(HasPointer());
  PassTo("Now");
  User(Game).LoseFocus();
  // The first pause is the lost focus. The phase must still come to its "Now" afterwards.
  Game.Run(10s);
  User(Game).RegainFocus();
  AwaitCue(Game, "Now");
  // The second pause is the script's own: it stands still while "Now" waits for the call, and the
  // hold must not depend on its playing.
  EXPECT_FALSE(Game.Find<engine::PlayableDirector>("Battle/Phases/Grip/Script")->IsPlaying());
  EXPECT_TRUE(IsHeld());
  EXPECT_THAT(Lirra->Owner().Position(),
              IsNear(Game.Find("Phantom")->FindRecursive("SKLq_C_move_set")->Position()));
  // Without a height, the match above would also pass if neither of them had left the floor.
  EXPECT_GT(Lirra->Owner().Position().y, 0.6f);
  // A sanitizer also counts the nodes that the physics library takes for its broad phase.
  if (!IsSanitized) EXPECT_EQ(CountAllocations([this] { Game.Step(5); }), 0);

  User(Game).ShakeHands();
  AwaitCue(Game, "Leave");
  EXPECT_TRUE(HasPointer());
}

TEST_F(Stage, LeftInMidPhaseGivesBackHerMindsAndThePointer) {
  PassTo("Rehearse");
  // If she were not held here, the rest would prove nothing about leaving in mid-phase.
  ASSERT_TRUE(IsHeld());
  GameUtils::ChangeAreaByAreaName("Parlour", Color::Black, false);
  AwaitArea(Game, "Parlour");
  ExpectHerFree();
}

TEST_F(Stage, ShowsItsGreenCueWithinTheBudget) {
  TakePicture("stage-curtain");
  PassTo("Rehearse");
  const auto board = [this](std::string_view picture) {
    // The point is given in the local space of "Cues", so it stays on the board wherever the board
    // hangs.
    return TakePicture(picture).At(Game.Find("Cues")->TransformPoint({0.88f, 0.19f, 0}));
  };
  Game.Run(2s);
  // The dark board is the reference: the green seen later must come from the cue.
  EXPECT_LT(board("stage-wait").G, 0.2f);

  PassTo("Now");
  // Switched between two cues, so the next "Now" is the one shown in Japanese, and the cost is
  // measured with it still up.
  CaptionManager::Instance()->SetLanguage("ja");
  AwaitCue(Game, "Now");
  const Color green = board("stage-now-ja");
  EXPECT_GT(green.G, green.R + 0.2f);
  const engine::FrameStats cost = MeasureFrame();
  EXPECT_LE(cost.DrawCalls, 150);
  EXPECT_LE(cost.Triangles, 350'000);
}

}  // namespace
