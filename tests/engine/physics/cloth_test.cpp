/*
 * Simulates a narrow strip of cloth without a game and checks where it comes to rest. The fixture
 * builds the mesh and pins one end; tests may change the pin, the limits or the obstacles, then
 * advance the sheet and compare its points with the skinned ones.
 */
#include <cfloat>

#include "engine/physics/cloth/cloth_sheet.h"

namespace engine {
namespace {

/// A ribbon 40 cm long that sticks out along x from its pinned end.
class Ribbon : public testing::Test {
 protected:
  static constexpr uint32_t Rows = 11;

  Ribbon() {
    std::vector<uint32_t> triangles;
    for (uint32_t row = 0; row < Rows; ++row) {
      Skinned.insert(Skinned.end(), {{row * 0.04f, 1, 0}, {row * 0.04f, 1, 0.04f}});
      // The first of the row's two vertices; row 1 gives the triangles 0, 1, 2 and 2, 1, 3.
      const uint32_t v = 2 * row;
      if (row > 0) triangles.insert(triangles.end(), {v - 2, v - 1, v, v, v - 1, v + 1});
    }
    Sheet = std::make_unique<ClothSheet>(Skinned, triangles, 0.1f);
    Hold(0, FLT_MAX);
  }

  // A maximum distance of 0 pins a row to its skinned position, and the other rows may stray as
  // far as given.
  void Hold(uint32_t pinned_row, float others) {
    std::vector<ClothCoefficient> coefficients(Skinned.size(), {others, 0.01f});
    coefficients[2 * pinned_row].MaxDistance = coefficients[2 * pinned_row + 1].MaxDistance = 0;
    Sheet->SetCoefficients(coefficients);
  }

  void Run(float seconds) {
    for (int frame = 0; frame < seconds * 72; ++frame) Sheet->Advance(Skinned, 1.0f / 72, 2, 2);
  }

  std::vector<Vector3> Skinned;
  std::unique_ptr<ClothSheet> Sheet;
};

TEST_F(Ribbon, HangsFromItsPinAtItsOwnLengthAlsoAfterThePinHasMoved) {
  Run(6);
  EXPECT_EQ(Sheet->Positions().front(), Skinned.front());
  // The pin is at height 1 and the ribbon 0.4 long, so its end hangs at 0.6.
  EXPECT_LT(Distance(Sheet->Positions().back(), Vector3(0, 0.6f, 0.04f)), 0.03f);

  Hold(Rows - 1, FLT_MAX);
  Run(8);
  EXPECT_EQ(Sheet->Positions().back(), Skinned.back());
  EXPECT_LT(Distance(Sheet->Positions().front(), Vector3(0.4f, 0.6f, 0)), 0.03f);
}

TEST_F(Ribbon, StraysNoFurtherThanItMay) {
  Hold(0, 0.05f);
  Run(2);
  EXPECT_NEAR(Distance(Sheet->Positions().back(), Skinned.back()), 0.05f, 1e-3f);
}

TEST_F(Ribbon, LiesOverAnObstacle) {
  Sheet->Obstacles = {{{0.2f, 0.85f, -1}, {0.2f, 0.85f, 1}, 0.1f, 0.1f}};
  Run(4);
  for (const Vector3& point : Sheet->Positions())
    EXPECT_GT(Distance(Vector2(point), Vector2(0.2f, 0.85f)), 0.109f);
  // The far end must still lie beyond the obstacle's centre at x 0.2, so the ribbon has not
  // slipped off towards its pin.
  EXPECT_GT(Sheet->Positions().back().x, 0.28f);
}

}  // namespace
}  // namespace engine
