/*
 * Plays the animator controllers of two characters and checks both the states they pass through
 * and where the bones end up. Each test sets triggers or parameters, steps the game until a named
 * state is reached or has played for some seconds, and then compares a bone with the place of the
 * thing it should touch. Motions have to find their own way back to idle, since the tests send no
 * trigger for that.
 */
#include "posed_character.h"

using namespace engine;
using namespace test;
using testing::ElementsAre;

TEST(LirraActing, EveryLevelMotionLeavesIdleAndComesBack) {
  PosedCharacter lirra;
  for (const char* trigger : {"PullLever", "Press", "PickUp", "PutDown", "Wave", "Cheer", "Bow", "Ponder"}) {
    SCOPED_TRACE(trigger);
    lirra.Animator->SetTrigger(trigger);
    lirra.Game.Run(1s);
    EXPECT_FALSE(lirra.Animator->GetCurrentStateInfo(0).IsTag("Idle"));
    EXPECT_TRUE(lirra.Reaches("Idle"));
    // Layer 1 has to come to rest too, or a leftover there could colour the next motion.
    EXPECT_TRUE(lirra.Reaches("Idle", 1));
  }

  // Unlike the triggers above, this is a bool: the motion lasts until it is cleared.
  lirra.Animator->SetBool("ChairPushMove", true);
  EXPECT_TRUE(lirra.Reaches("ChairPushMove"));
  lirra.Animator->SetBool("ChairPushMove", false);
  EXPECT_TRUE(lirra.Reaches("Idle"));
}

TEST(LirraActing, AReactionLowersTheHandAndOutlastsTheNod) {
  PosedCharacter lirra;
  std::vector<std::string> events;
  lirra.Animator->OnEvent.Add([&](const std::string& name) { events.push_back(name); });
  for (const auto& [start, reaction] : {std::pair{"Common_DialogStartL", "Common_DialogYes"},
                                        {"Common_DialogStartR", "Common_DialogNo"},
                                        {"Common_DialogStartR", "Common_DialogCancel"}}) {
    SCOPED_TRACE(reaction);
    events.clear();
    lirra.Animator->SetTrigger(start);
    // The reaction is sent only when the opening has given way to the dialogue loop.
    ASSERT_TRUE(
        lirra.Game.RunUntil([&] { return lirra.Animator->GetCurrentStateInfo(0).IsTag("Dialog_Loop"); }));
    lirra.Animator->SetTrigger(reaction);
    lirra.Game.Step(61);
    // Both aim events must have come within 61 frames of the reaction, while `DialogEnd` must not
    // appear before she is on her way back to idle.
    EXPECT_THAT(events, ElementsAre("AimSolverEvent", "AimSolverEvent"));
    ASSERT_TRUE(lirra.Reaches("Idle"));
    EXPECT_THAT(events, ElementsAre("AimSolverEvent", "AimSolverEvent", "DialogEnd"));
  }
}

TEST(LirraActing, HerHandMeetsTheLeverAndTheBox) {
  PosedCharacter lirra;
  lirra.Game.Load("- {name: Lever, template: Props/Lever, position: [0, 0, 0.45], rotation: [0, 180, 0]}");
  // The prop positions below assume that she stands exactly at the origin.
  ASSERT_THAT(lirra.At("Stand"), IsNear({}));
  const Ref<Object> handle = lirra.Game.Find("Handle");
  lirra.Animator->SetTrigger("PullLever");
  for (const auto& [time, angle] : {std::pair{0.85f, -30.0f}, {1.6f, 30.0f}}) {
    ASSERT_TRUE(lirra.Plays("pullLever", time));
    // Her motion does not move the lever here. The test sets the handle to the angle it should
    // have at that moment, -30 degrees at 0.85 s and 30 at 1.6 s, and asks whether her hand is on
    // it.
    handle->SetLocalEulerAngles({angle, 0, 0});
    EXPECT_THAT(lirra.At("SKLq_R_weapon"), IsNear(handle->TransformPoint({0, 0.3f, 0}), 0.036f));
  }

  for (const auto& [trigger, state] : {std::pair{"PickUp", "pickUp"}, {"PutDown", "putDown"}}) {
    ASSERT_TRUE(lirra.Reaches("Idle"));
    lirra.Animator->SetTrigger(trigger);
    ASSERT_TRUE(lirra.Plays(state, 0.9f));
    // Both motions have the hand at the same point after 0.9 s, so a box can be attached or
    // released there without a jump.
    EXPECT_THAT(lirra.At("SKLq_R_weapon"), IsNear({0, 0.72f, 0.4f}, 0.01f));
    EXPECT_THAT(lirra.Game.Find("SKLq_R_weapon")->Rotation(), IsTurnedAs({}, 1));
  }
}

TEST(LirraActing, HerHandIsAtEveryPlaceOfTheShogiTableWhenThePieceChangesHands) {
  struct Place {
    std::string Area;
    Vector2 Blend;
    Vector3 Position;
  };
  std::vector<Place> places;
  // Blend coordinates count from 1, and X runs against the world's x. Cell 4 is column 1, row 1:
  // blend (2, 2), position (0, 0.74, 0.4).
  for (int cell = 0; cell < 12; ++cell) {
    const Vector2 at(cell % 3, cell / 3);
    places.push_back({"Board", {3 - at.x, at.y + 1}, {0.1f - 0.1f * at.x, 0.74f, 0.3f + 0.1f * at.y}});
  }
  // The two sides mirror each other in x, and their blend axes run in opposite directions. Slot 5
  // is column 1, row 1: blend (3, 2) at x -0.305 for `1PPieces`, and blend (2, 1) at x 0.305 for
  // `2PPieces`.
  for (int slot = 0; slot < 7; ++slot) {
    const Vector2 at(slot % 4, slot / 4);
    places.push_back(
        {"1PPieces", {4 - at.x, at.y + 1}, {-0.22f - 0.085f * at.x, 0.74f, 0.385f - 0.085f * at.y}});
    places.push_back(
        {"2PPieces", {at.x + 1, 2 - at.y}, {0.22f + 0.085f * at.x, 0.74f, 0.385f - 0.085f * at.y}});
  }

  PosedCharacter lirra;
  const auto reach = [&](const std::string& motion, const std::string& blend, const Place& place,
                         float time) {
    // Trigger and state names differ only in their first letter: `ShogiPickFromBoard` starts
    // `shogiPickFromBoard`. The blend values are set before the next step, so the motion starts
    // with the right place.
    lirra.Animator->SetTrigger("Shogi" + motion + place.Area);
    lirra.Animator->SetFloat(blend + ".X", place.Blend.x);
    lirra.Animator->SetFloat(blend + ".Y", place.Blend.y);
    ASSERT_TRUE(lirra.Plays("shogi" + motion + place.Area, time));
    EXPECT_THAT(lirra.At("SKLq_R_weapon"), IsNear(place.Position, 0.005f)) << motion;
  };
  for (size_t i = 0; i < places.size(); ++i) {
    lirra.Animator->SetTrigger("ShogiIdle");
    ASSERT_TRUE(lirra.Reaches("shogiIdle"));
    // There are 26 places, so the shift by 9 wraps round (20 leads to 3). Each place is picked
    // from once and put to once, and never both in one move.
    const Place& target = places[(i + 9) % places.size()];
    reach("PickFrom", "ShogiPickPos", places[i], 0.76f);
    // A piece leaves her hand on the board after 0.7 s, but beside it only after 3 s.
    reach("PutTo", "ShogiPutPos", target, target.Area == "Board" ? 0.7f : 3);
  }
}

TEST(LirraActing, AVowelOpensHerMouthWithoutWipingTheExpression) {
  PosedCharacter lirra;
  const auto gap = [&] { return Distance(lirra.At("SKLq_C_UpperLip"), lirra.At("SKLq_C_LowerLip")); };
  const Ref<Object> brow = lirra.Game.Find("SKLq_R_Brow");
  lirra.Animator->SetTrigger("FaceSad");
  ASSERT_TRUE(lirra.Reaches("sad", 1));
  EXPECT_LT(gap(), 0.001f);

  lirra.Animator->SetLayerWeight(lirra.Animator->GetLayerIndex("Lip Layer"), 0.75f);
  lirra.Animator->SetFloat("Common_Lip_A", 1);
  lirra.Game.Step();
  EXPECT_GT(gap(), 0.012f);
  // The brow is still turned by the sad face, so the lip layer has changed the mouth alone.
  EXPECT_GT(Angle(brow->LocalRotation(), Quaternion{}), 10);

  lirra.Animator->SetInteger("Common_LipMotionSet", 1);
  lirra.Game.Step();
  // The other motion set opens the mouth less for the same vowel: about 8 mm instead of more than
  // 12.
  EXPECT_NEAR(gap(), 0.008f, 0.002f);
}

TEST(PhantomActing, HoversUntilItFights) {
  PosedCharacter phantom("Phantom", "Phantom/PhantomController");
  // The lower of the two feet is taken, so both must be clear of the floor.
  EXPECT_GT(std::min(phantom.At("SKLq_L_Foot").y, phantom.At("SKLq_R_Foot").y), 0.12f);
  phantom.Animator->SetTrigger("Strike");
  ASSERT_TRUE(phantom.Reaches("battleMove"));
  EXPECT_TRUE(phantom.Animator->GetCurrentStateInfo(0).IsTag("PhantomBattleMove"));
}
