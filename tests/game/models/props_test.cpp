/*
 * Furnishes a small room with props and a character, takes one picture of it and checks that it is
 * bright enough, that she can be seen in it and that it is cheap to draw.
 */
#include "support/pictures.h"
#include "support/test_game.h"

using namespace engine;
using namespace test;

TEST(Props, AFurnishedRoomIsLitAndWithinTheFrameBudget) {
  TestGame game;
  game.Load(R"(
- {template: Props/RoomSmall}
- {template: Props/HangingLamp, position: [0, 3.2, 0]}
- {template: Props/Rug}
- {template: Props/Door, position: [1.4, 0, 3], rotation: [0, 180, 0]}
- {template: Props/Window, position: [-1.2, 1.85, 3], rotation: [0, 180, 0]}
- {template: Props/WallLamp, position: [0.25, 1.9, 3], rotation: [0, 180, 0]}
- {template: Props/Picture, position: [3, 1.85, 1], rotation: [0, -90, 0]}
- {template: Props/Shelf, position: [-2.75, 0, 1], rotation: [0, 90, 0]}
- {template: Props/Armchair, position: [-1.4, 0, 2.1], rotation: [0, 160, 0]}
- {template: Props/StandingLamp, position: [-2.4, 0, 2.4]}
- {template: Props/Plant, position: [2.5, 0, 2.4]}
- {template: Props/Table, position: [2.2, 0, 0.8], rotation: [0, 90, 0]}
- {template: Props/Lever, position: [0.3, 0, 2.3], rotation: [0, 180, 0]}
- {template: Models/Lirra.glb, position: [0.5, 0, -0.5], rotation: [0, 195, 0]}
)");
  game.Step();

  const Picture room = TakePicture("furnished-room", {0, 1.2f, -2.2f}, {0, 1.2f, 0});
  // Fewer than one pixel in twenty may be nearly black, which leaves room for shadows but not for
  // an unlit prop.
  EXPECT_LT(room.ShareOf([](Color color) { return Brightness(color) < 0.08f; }), 0.05f);
  // Looked up by a point in the world, close to where she stands, so it must move along if she is
  // placed elsewhere.
  const Color skirt = room.At(Vector3{0.5f, 0.7f, -0.65f});
  EXPECT_GT(skirt.B, skirt.R * 1.3f) << "her blue dress, not the wood behind it";
  EXPECT_LT(MeasureFrame().DrawCalls, 150);
}
