// The shipped body on a walk. The pictures land in build/shots.

#include "engine/render/skinned_mesh_renderer.h"
#include "game/body/ik/ik_manager.h"
#include "support/pictures.h"
#include "support/walking.h"

namespace game {
namespace {

using namespace test;

// Gives a heel and a toe point for each foot, 0.07 below the foot's origin. The order is fixed, so
// the same index means the same point in two successive calls.
std::vector<Vector3> HeelsAndToes(const TestGame& game) {
  std::vector<Vector3> points;
  for (const char* foot : {"SKLq_L_Foot", "SKLq_R_Foot"}) {
    for (const float ahead : {-0.04f, 0.1f})
      points.push_back(game.Find(foot)->TransformPoint({0, -0.07f, ahead}));
  }
  return points;
}

TEST(LirrasWalk, SheTurnsWalksAndGlancesWithAFootPlantedAndHerRibbonInPlace) {
  WalkingRoom room;
  room.Game.Load(R"(
- {template: Props/HangingLamp, position: [-1.5, 3.2, -2.5]}
- {template: Props/RoomLarge, position: [0, -0.05, 0]}
- {name: Onlooker, position: [-1.5, 1.3, -4]})");
  room.Body->SetPositionAndRotation({-0.4f, 0, -1.5f}, engine::Euler(0, 140, 0));
  room.Game.Run(1s);
  room.Locomotion->StartNavigation(room.PreciseOrderTo({-3, 0, -1.5f}, 170));

  auto soles = HeelsAndToes(room.Game);
  const auto ribbon = room.Game.Find<engine::SkinnedMeshRenderer>("Ribbon");
  int frame = 0;
  float skated = 0;
  room.Finish([&] {
    const auto before = std::exchange(soles, HeelsAndToes(room.Game));
    float least = engine::Infinity;
    // While one foot is planted, at least one of the four points should stay still, so the
    // smallest movement in a frame is the slide of the stance foot.
    for (size_t i = 0; i < soles.size(); ++i) least = std::min(least, engine::Distance(soles[i], before[i]));
    // Only the 1.5 m between x = -0.8 and -2.3 count, which leaves out the steps of starting and
    // stopping.
    if (const float x = room.Body->Position().x; x < -0.8f && x > -2.3f) skated += least;
    EXPECT_LT(engine::Length(ribbon->WorldBounds().Extents), 0.25f);

    if (++frame == 190) room.Game.Find<IKManager>("Model")->SetLookAtTarget(room.Game.Find("Onlooker"), 0);
    // Takes frames 1, 25, 49 and so on, which are numbered 00, 01, 02. The checks have to stay
    // above this return to run on the other frames too.
    if (frame % 24 != 1) return;
    const Vector3 middle = room.Body->Position() + Axis::Up * 0.75f;
    TakePicture(engine::Format("lirra_walk_{0:02}", frame / 24), middle + Vector3(0, 0.4f, -2.6f), middle,
                {.Width = 240, .Height = 380, .FieldOfView = 38});
  });
  EXPECT_LT(skated, 0.05f) << "metres that the stillest heel or toe has moved, in 1.5 m at full pace";
}

}  // namespace
}  // namespace game
