/*
 * Feeds simulated head and hand movements to the player's gesture recognisers and reads their
 * results after each frame. The fixture gathers head answers into a set and counts the frames with
 * a call, so a test sees both missing and surplus results over three seconds. Negative cases
 * matter as much here: slow, single, diagonal or one-handed movements must give nothing, and
 * switching a recogniser off must clear what it last reported.
 */
#include <set>

#include "game/player/seated_test.h"
#include "support/hearing.h"

namespace test {
namespace {

using namespace game;
using Answer = PlayerHeadGesture::Result;
using Call = PlayerHandGesture::Result;
using engine::SimulatedWearer;

class Gestures : public SeatedTest {
 protected:
  SimulatedWearer& Body() { return Game.Device().Wearer(); }

  /// Every answer but None that is seen in three seconds; `each_frame` moves the head by hand.
  std::set<Answer> WatchHead(const std::function<void(float seconds)>& each_frame = [](float) {}) {
    std::set<Answer> answers;
    for (int frame = 0; frame < 3 * Time::FramesPerSecond; ++frame) {
      each_frame(static_cast<float>(frame) * Time::FrameLength);
      Game.Step();
      // An answer lingers over many frames; the set reduces it to one entry, and None is taken out
      // at the end.
      answers.insert(Player->HeadGestureResult());
    }
    answers.erase(Answer::None);
    return answers;
  }

  int CountCalls() {
    int calls = 0;
    for (int frame = 0; frame < 3 * Time::FramesPerSecond; ++frame) {
      Game.Step();
      // Adds one for every frame that shows a call, so a call held for two frames would give 2 and
      // fail the test for a single frame.
      calls += Player->HandGestureResult() == Call::Shake;
    }
    return calls;
  }

  void StartFacing(float yaw, float pitch = 0) {
    Wearer.Face(yaw, pitch);
    // The second of stillness lets the turn to the start position pass out of the recogniser
    // before the real movement begins.
    Game.Run(1s);
  }
};

TEST_F(Gestures, ANodOrAShakeAnswersOnlyWhileFacingThePartner) {
  const std::pair<std::function<void()>, Answer> moves[] = {
      {[this] { Body().Nod(25, 0.5f); }, Answer::Yes},
      {[this] { Body().ShakeHead(30, 1); }, Answer::No},
      {[this] { Body().Nod(); }, Answer::Yes},
      {[this] { Body().ShakeHead(); }, Answer::No},
  };
  for (const auto& [move, answer] : moves) {
    StartFacing(0);
    move();
    // Comparing the whole set also rules out the opposite answer appearing in passing.
    EXPECT_EQ(WatchHead(), std::set{answer});
    StartFacing(70);
    move();
    EXPECT_THAT(WatchHead(), testing::IsEmpty());
  }
}

TEST_F(Gestures, ADriftARaisedHeadOrADiagonalIsNoAnswer) {
  // In order: 58 degrees spread over three seconds, about 19 a second, in pitch and then in yaw;
  // one quick stroke upwards; and a quick move in which yaw and pitch change equally.
  const struct {
    Vector2 From, To;  // yaw and pitch
    float Seconds;
  } sweeps[] = {
      {{0, -29}, {0, 29}, 3},
      {{-29, 0}, {29, 0}, 3},
      {{0, 15}, {0, -15}, 0.3f},
      {{-28, -28}, {28, 28}, 0.5f},
  };
  for (const auto& sweep : sweeps) {
    StartFacing(sweep.From.x, sweep.From.y);
    const auto answers = WatchHead([&](float seconds) {
      const Vector2 facing = engine::Lerp(sweep.From, sweep.To, seconds / sweep.Seconds);
      Body().Face(facing.x, facing.y);
    });
    EXPECT_THAT(answers, testing::IsEmpty()) << sweep.From.x << ", " << sweep.From.y;
  }
}

TEST_F(Gestures, AYesLingersUntilTheRecogniserIsSwitchedOff) {
  Wearer.Nod();
  EXPECT_EQ(Player->HeadGestureResult(), Answer::Yes);
  Player->SetFunction(Mask::HeadGesture, false, false);
  EXPECT_EQ(Player->HeadGestureResult(), Answer::None);
  Player->SetFunction(Mask::HeadGesture, true, false);
  // Switching on again must start from nothing and not revive the earlier nod.
  EXPECT_THAT(WatchHead(), testing::IsEmpty());
}

TEST_F(Gestures, OnlyBothHandsTogetherCallAndForOneFrame) {
  Body().ShakeHands(false, true);
  EXPECT_EQ(CountCalls(), 0);
  Body().ShakeHands();
  EXPECT_EQ(CountCalls(), 1);
}

TEST_F(Gestures, StrokesWithPausesBetweenThemDoNotCall) {
  for (int stroke = 0; stroke < 8; ++stroke) {
    Body().LeftHand().Position.y += stroke % 2 == 0 ? 0.2f : -0.2f;
    // Copies the left hand's height so that both hands stroke together; only the pauses of 0.6
    // seconds keep the strokes from being a call.
    Body().RightHand().Position.y = Body().LeftHand().Position.y;
    EXPECT_FALSE(Game.RunUntil([this] { return Player->HandGestureResult() == Call::Shake; }, 0.6s));
  }
}

TEST_F(Gestures, ACallDoesNotOutlastTheRecogniser) {
  Player->HandGesture()->SetWaitingGesture(true);
  Body().ShakeHands();
  ASSERT_TRUE(Game.RunUntil([this] { return Player->HandGestureResult() == Call::Shake; }));
  EXPECT_THAT(PlayingSounds(), testing::Contains(testing::MatchesRegex("PlayerCallLirra0[1-5]")));
  Player->SetFunction(Mask::HandGesture, false, false);
  // Checked without a frame in between: a call that lasts one frame must still vanish as soon as
  // the recogniser is switched off.
  EXPECT_EQ(Player->HandGestureResult(), Call::None);
}

}  // namespace
}  // namespace test
