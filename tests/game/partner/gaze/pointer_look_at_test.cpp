/*
 * Tests how the partner's gaze follows the beam of the player's pointer. Fire seats the player,
 * aims and presses, and the follower then moves an object named Spot, which she looks at, from the
 * player to where the beam ends. The tests check the follower's states, the position of Spot and
 * the release of her gaze afterwards.
 */
#include "game/partner/gaze/pointer_look_at.h"

#include "game/partner/gaze/gaze_room.h"
#include "support/matchers.h"

namespace {

using namespace game;
using namespace test;
using State = PointerLookAt::State;

class PointerFollowing : public testing::Test, public GazeRoom {
 protected:
  // Must come first in a test, since it sets ThePlayer and Follower. A failed ASSERT leaves only
  // this function, not the test that called it.
  void Fire(Vector3 seat, float yaw, Vector3 at) {
    ThePlayer = Seat(seat, yaw);
    Follower = Game.Find<PointerLookAt>("PointerLook");
    Aim(Game, at);
    User(Game).Press();
    ASSERT_TRUE(Game.RunUntil([this] { return ThePlayer->Pointer()->IsPointerActive(); }, 1s));
    Game.Step(2);
  }
  bool Reaches(State state, Duration limit) {
    return Game.RunUntil([&] { return Follower->CurrentState() == state; }, limit);
  }
  Vector3 Spot() const { return Game.Find("Spot")->Position(); }

  Ref<Player> ThePlayer;
  Ref<PointerLookAt> Follower;
};

TEST_F(PointerFollowing, HerGazeGoesFromThePlayerAlongTheBeamAndStaysAfterItHasGone) {
  const Vector3 mark(-2, 0, 1);
  Fire({0, 0, 3}, 180, mark);
  Game.Run(0.3s);
  EXPECT_EQ(LookedAt(), "Spot");
  EXPECT_THAT(Spot(), IsNear({0, 1.2f, 3}, 0.15f));

  ASSERT_TRUE(Reaches(State::Moving, 0.3s));
  // From (0, 1.2, 3) to the mark is about 3.1 m. The two limits together place the arrival between
  // 0.25 s and 0.35 s after Spot sets off.
  EXPECT_FALSE(Reaches(State::AtPointerEnd, 0.25s)) << "3 m take 0.3 s";
  ASSERT_TRUE(Reaches(State::AtPointerEnd, 0.1s));
  // The beam itself has gone by now, yet Spot stays at the mark and her head is turned left and
  // down to it. The look ends at about 2 s, within the next 0.2 s.
  Game.Run(1.9s);
  EXPECT_FALSE(ThePlayer->Pointer()->GetPointerPos(1));
  EXPECT_THAT(Spot(), IsNear(mark, 0.15f));
  const Vector3 face = Game.Find("Partner/Model")->FindRecursive("SKLq_C_Head")->Forward();
  EXPECT_LT(face.x, -0.5f);
  EXPECT_LT(face.y, -0.1f);

  Game.Run(0.2s);
  EXPECT_FALSE(Follower->Owner().IsActive());
  EXPECT_TRUE(Gaze->IsIdle());

  Shoot(Game, {2, 0, 1});
  EXPECT_EQ(LookedAt(), "Spot") << "the next shot is followed too";
}

TEST_F(PointerFollowing, ABeamBehindHerGoesUnnoticed) {
  // Both ends of the beam have a negative z, so no part of it comes before her.
  Fire({0, 0, -3}, 0, {2, 0, -1});
  Game.Run(0.8s);
  EXPECT_EQ(Follower->CurrentState(), State::Inactive);
  EXPECT_TRUE(Gaze->IsIdle());
}

TEST_F(PointerFollowing, ABeamThatOnlyCrossesHerVisionIsNoticed) {
  *Gaze->GetTypeInfo()->FindField("_VisualAngle")->As<float>(engine::Whole(*Gaze)) = 30;
  // Both ends lie about 63 degrees off her facing, outside the narrowed vision, but the middle of
  // the beam passes straight in front of her.
  Fire({-3, 0, 1.5f}, 90, {3, 0, 1.5f});
  EXPECT_EQ(Follower->CurrentState(), State::AtPlayer);
}

TEST_F(PointerFollowing, TheSpotStopsShortOfHerHead) {
  const Vector3 head = Game.Find("Partner/Model")->FindRecursive("SKLq_C_Head")->Position();
  Fire({0, 0, 3}, 180, head);
  ASSERT_TRUE(Reaches(State::AtPointerEnd, 1s));
  // Aimed right at her head, Spot still keeps between 0.19 m and 0.37 m away from it.
  EXPECT_NEAR(engine::Distance(Spot(), head), 0.28f, 0.09f);
}

TEST_F(PointerFollowing, EndsWhenTheBeamGoesBeforeTheSpotHasSetOff) {
  Fire({0, 0, 3}, 180, {-2, 0, 1});
  // Spot is still at the player here, so the follower gives up instead of setting off.
  ThePlayer->Pointer()->Reset();
  Game.Run(0.6s);
  EXPECT_EQ(Game.Log().Count("ポインタが既に消えた"), 1);
  EXPECT_FALSE(Follower->Owner().IsActive());
  EXPECT_TRUE(Gaze->IsIdle());
}

}  // namespace
