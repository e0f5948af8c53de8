/*
 * Plays through the Hall as a player would, by pointing, nodding, shaking the head or keeping
 * silent, and checks where the levers, the box and the partner end up. The walkthrough helpers do
 * the long sequences, and the tests read the result from the state machines in the scene, each
 * found by its path. The last tests measure the cost of a frame and take pictures of her. Each
 * test also fails if the log holds a complaint at its end.
 */
#include "support/walkthrough/hall.h"

#include <gmock/gmock.h>

#include "game/flow/small_areas.h"
#include "game/frame/characters/skeleton_root.h"
#include "game/partner/errand_room.h"
#include "support/hearing.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/walkthrough/offer.h"

using namespace test;
using game::Partner;

namespace {

/// The real Hall, with bare rooms behind its doors.
struct Hall : testing::Test {
  Hall() {
    // The bare rooms have to be provided before the Hall starts, so that its exits already lead to
    // them.
    Game.Provide("Scenes/Gallery", RoomScene()).Provide("Scenes/Workshop", RoomScene());
    StartIn(Game, "Hall");
  }
  ~Hall() override {
    // Taking the message out of the log keeps it from counting as a complaint in the next line.
    Game.Log().Take("ポインタが既に消えた");  // she may notice a beam only as it ends
    EXPECT_THAT(Game.Log().Complaints(), testing::IsEmpty());
  }

  std::string_view StateOf(std::string_view path) const {
    return Game.Find<engine::LevelFsm>(path)->ActiveStateName();
  }
  bool ReturnsToWaiting(std::string_view offer, Duration limit) {
    return Game.RunUntil([&] { return StateOf(offer) == "Waiting"; }, limit);
  }
  bool Hears(std::string_view clip, Duration limit) {
    // The matcher looks for the text anywhere in the names of the sounds now playing, so a clip
    // that has already ended is not heard.
    const auto has_clip = testing::Matches(testing::Contains(testing::HasSubstr(std::string(clip))));
    return Game.RunUntil([&] { return has_clip(PlayingSounds()); }, limit);
  }
  static engine::Object& Bone(std::string_view name) {
    return *Partner::Instance()->GetSkeletonRoot()->FindBone(name);
  }

  TestGame Game;
};

}  // namespace

TEST_F(Hall, TheSunOpensTheWayToTheGallery) {
  SolveHall(Game);
  AwaitArea(Game, "Gallery");
  EXPECT_TRUE(ErrandRoom::AI().IsIdle());
}

TEST_F(Hall, TheMoonIsAGameOver) {
  LoseInHall(Game);
  AwaitArea(Game, "GameOver");
  EXPECT_EQ(SmallAreas::Slot().GetGameOverCount("Hall"), 1);
}

TEST_F(Hall, NoAndSilenceLeaveTheLeverOnOffer) {
  PointAndListen(Game, "MoonLever/Offer");
  // A shaken head is answered within 2 s. Silence holds the offer open for more than 13 s and at
  // most 17 s, and leaves the lever raised.
  User(Game).ShakeHead();
  ASSERT_TRUE(ReturnsToWaiting("MoonLever/Offer", 2s));
  EXPECT_FALSE(Game.Find("MoonLever/Offer/Question")->IsActive());

  PointAndListen(Game, "MoonLever/Offer");
  EXPECT_FALSE(ReturnsToWaiting("MoonLever/Offer", 13s));
  ASSERT_TRUE(ReturnsToWaiting("MoonLever/Offer", 4s));
  EXPECT_EQ(StateOf("MoonLever/Mechanism"), "Raised");

  // After two offers that came to nothing, the Hall can still be solved.
  SolveHall(Game, HallExit::Workshop);
  AwaitArea(Game, "Workshop");
}

TEST_F(Hall, PointingAtTheOtherLeverWhileSheWalksChangesHerMind) {
  FetchBoxInHall(Game);  // which takes her far from both
  ASSERT_TRUE(
      Game.RunUntil([] { return ErrandRoom::Lirra().IsIdleMotion(false) && ErrandRoom::AI().IsIdle(); }));
  // The second shot follows at once, while she is walking to the first lever. The first offer must
  // return to Waiting within 0.1 s, without her having reached it.
  Shoot(Game, "MoonLever/Offer");
  Shoot(Game, "SunLever/Offer");
  ASSERT_EQ(StateOf("SunLever/Offer"), "Walking");
  ASSERT_TRUE(ReturnsToWaiting("MoonLever/Offer", 0.1s)) << "she was no longer on her way";
  AwaitQuestion(Game, "SunLever/Offer");
  User(Game).Nod();
  ASSERT_TRUE(Game.RunUntil([this] { return StateOf("SunLever/Mechanism") == "Pulling"; }));
  Game.Run(0.3s);
  // The bone in her right hand must be within 6 cm of a point 0.3 m along the handle, so she
  // really grips the lever that she pulls.
  EXPECT_THAT(Bone("SKLq_R_weapon").Position(),
              IsNear(Game.Find("SunLever/Model/Handle")->TransformPoint({0, 0.3f, 0}), 0.06f));
  EXPECT_EQ(StateOf("MoonLever/Mechanism"), "Raised");
}

TEST_F(Hall, SheBringsTheBoxOverBothFloorsAndComesWhenCalled) {
  Shoot(Game, "Offers/Box");
  // The order matters: she crosses stone before wood, and each clip is waited for in turn.
  EXPECT_TRUE(Hears("Footstep_Stone", 5s));
  EXPECT_TRUE(Hears("Footstep_Wood", 5s));
  AwaitQuestion(Game, "Offers/Box");
  User(Game).Nod();
  ASSERT_TRUE(Game.RunUntil([this] { return StateOf("Errand") == "Delivered"; }, 30s));
  Game.Run(4s);
  // The box must stand 0.72 m above the origin of the table, within 3 cm.
  EXPECT_THAT(Game.Find("Errand/Box")->Position(),
              IsNear(Game.Find("NearTable")->TransformPoint({0, 0.72f, 0.15f}), 0.03f));

  CallLirraInHall(Game);
  EXPECT_THAT(Partner::Instance()->Owner().Position(), IsNear(Game.Find("Offers/Call")->Position(), 0.2f));
}

TEST_F(Hall, TheBoxStaysBehindWhenTheRoomIsLeftWhileSheHoldsIt) {
  const auto box = Game.Find("Errand/Box");
  AcceptOffer(Game, "Offers/Box");
  // The box now hangs under her object and would go where she goes, unless the change of area
  // takes it from her.
  ASSERT_TRUE(box->IsChildOf(Partner::Instance()->Owner()));
  Game.Find<engine::LevelFsm>("Logic")->SetState("ToGallery");
  AwaitArea(Game, "Gallery");
  // A reference to a destroyed object tests as false. Her Carrying flag must be cleared too, or
  // she would arrive with her arms still set for the box.
  EXPECT_FALSE(box);
  EXPECT_FALSE(Partner::Instance()->GetAnimator()->GetBool("Carrying"));
}

TEST_F(Hall, LeftAloneSheGlancesAtThePictureAndTheRoomKeepsItsBudget) {
  const auto picture = Game.Find("Furniture/Picture");
  EXPECT_TRUE(
      Game.RunUntil([&] { return Partner::Instance()->IK()->GetSmoothLookAt().Target() == picture; }, 20s));
  const engine::FrameStats cost = MeasureFrame();
  EXPECT_LE(cost.DrawCalls, 150);
  EXPECT_LE(cost.Triangles, 350'000);
}

TEST_F(Hall, SheIsSeenToPointLookAtThePlayerAndSpeak) {
  Game.Run(5s);
  const auto mouth = [] {
    return engine::Distance(Bone("SKLq_C_UpperLip").Position(), Bone("SKLq_C_LowerLip").Position());
  };
  // The distance between the lips at rest, taken before she speaks; 5 mm more counts as an open
  // mouth.
  const float shut = mouth();
  PointAndListen(Game, "SunLever/Offer");
  EXPECT_TRUE(Game.RunUntil([&] { return mouth() > shut + 0.005f; }, 1s));
  const engine::Vector3 eyes = game::Player::Instance()->FaceTransform()->Position();
  const engine::Object& head = Bone("SKLq_C_Head");
  TakePicture("hall_speaking", {.FieldOfView = 16});

  Game.Run(1s);
  const Picture picture = TakePicture("hall_question", {.FieldOfView = 40});
  // Samples the picture 0.23 m below the origin of the question, which must show up bright there.
  EXPECT_GT(Brightness(picture.At(Game.Find("SunLever/Offer/Question")->TransformPoint({0, -0.23f, 0}))),
            0.8f);
  const engine::Object& hand = Bone("SKLq_R_Hand");
  // The right axis of the hand bone is the one that points, and it must meet the offer within 3
  // degrees. Her head has to face the player's eyes only within 20.
  EXPECT_LT(engine::Angle(hand.Right(), Game.Find("SunLever/Offer")->Position() - hand.Position()), 3);
  EXPECT_LT(engine::Angle(head.Forward(), eyes - head.Position()), 20);
}
