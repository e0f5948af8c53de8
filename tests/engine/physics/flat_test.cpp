/*
 * Drops a jointed rope and single bodies under 2D physics and compares where they end up with
 * values worked out by hand.
 */
#include "engine/physics/flat/rigidbody_2d.h"
#include "support/test_game.h"

namespace engine {
namespace {

using namespace test;

/// A medal on ten 4 cm links that start out sideways, over a shelf, on a board that is seen from behind.
std::string Board() {
  std::string yaml = R"(
- name: Board
  position: [0, 1, 3]
  rotation: [0, 180, 0]
  children:
    - {name: Shelf, position: [0, -0.85, 0], components: [BoxCollider2D: {size: [4, 0.1]}]}
    - name: Medal
      position: [0.44, 0, 0]
      components:
        - Rigidbody2D: {mass: 0.2, drag: 1}
        - CircleCollider2D: {radius: 0.04}
        - Joint2D: {connectedBody: ../Link9, anchor: [-0.04, 0]}
)";
  for (int i = 0; i < 10; ++i) {
    // Link i is centred at 0.02 + 0.04 i and anchored at its left end, where the previous link
    // stops. Link 0 has no connected body and so holds the rope at the board's origin.
    yaml += Format(
        "    - {{name: Link{0}, position: [{1}, 0, 0], components: [Rigidbody2D: {{mass: 0.05, drag: 1}}, "
        "Joint2D: {{connectedBody: {2}, anchor: [-0.02, 0]}}]}}\n",
        i, 0.02f + i * 0.04f, i == 0 ? "null" : Format("../Link{0}", i - 1));
  }
  return yaml;
}

TEST(Rigidbody2D, ARopeHoldsItsMedalUntilALinkIsSwitchedOff) {
  TestGame game;
  const auto medal = game.Load(Board()).Find("Medal");
  for (int frame = 0; frame < 72 * 12; ++frame) {
    game.Step();
    // Ten links and the medal's own 0.04 make 0.44; the joints may give by 3 percent at most in
    // any frame.
    ASSERT_LT(Length(medal->LocalPosition()), 0.44f * 1.03f) << frame;
  }
  // At rest the medal hangs its full 0.44 below the board at height 1.
  EXPECT_LT(Distance(medal->Position(), Vector3(0, 0.56f, 3)), 0.01f);
  EXPECT_LT(Distance(medal->Right(), Axis::Down), 0.05f);

  game.Find("Link9")->SetActive(false);
  game.Run(2s);
  // The shelf's top is at 1 - 0.85 + 0.05 = 0.2, and the medal's radius adds 0.04.
  EXPECT_NEAR(medal->Position().y, 0.24f, 0.003f);
}

TEST(Rigidbody2D, StandsWhileNotSimulatedOrFrozen) {
  TestGame game;
  const auto body =
      game.Load("- {name: Medal, components: [Rigidbody2D: {simulated: false}]}").Find<Rigidbody2D>("Medal");
  game.Run(0.5s);
  body->SetSimulated(true);
  body->SetConstraints(RigidbodyConstraints2D::FreezePositionY);
  game.Run(0.5s);
  EXPECT_EQ(body->Owner().Position(), Vector3());

  body->SetConstraints(RigidbodyConstraints2D::None);
  body->SetGravityScale(-0.5f);
  body->Owner().SetPosition({2, 0, 1});
  game.Run(1s);
  // Gravity scaled by -0.5 lifts the body by 0.5 · 4.905 · 1² = 2.45 m in one second.
  EXPECT_LT(Distance(body->Owner().Position(), Vector3(2, 2.45f, 1)), 0.1f);
}

}  // namespace
}  // namespace engine
