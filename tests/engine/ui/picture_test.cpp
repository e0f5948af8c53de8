/*
 * Renders text and images from a camera at the origin and judges the pictures by shares of
 * coloured pixels, by summed light and by single points. The layout test needs no picture and
 * reads the text's world bounds instead.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "support/pictures.h"
#include "support/test_game.h"

namespace test {
namespace {

using namespace engine;

Picture Look(std::string_view name) { return TakePicture(name, {0, 0, 0}, {0, 0, 1}, {.Samples = 0}); }
bool IsRed(Color color) { return color.R > 0.6f && color.G < 0.4f; }

TEST(Text, IsSharpCloseUpAndKeepsItsWeightFarAway) {
  TestGame game;
  game.Load(R"(
- {name: Wall, position: [0, 0, 30], components: [Image: {size: 99, color: "#000000"}]}
- name: Sign
  position: [0, 0, 0.5]
  components:
    - Text: {text: "Lirra, éclair, Жизнь\nこんにちは、薔薇の世界。\n你们好 안녕하세요", size: 0.08}
)");
  // Light adds up only in linear values, so the sRGB pixels are converted before summing. The
  // black wall keeps the background from adding to the sum.
  const auto light = [](const Picture& picture) {
    float sum = 0;
    for (int32_t y = 0; y < picture.Image().Height; ++y) {
      for (int32_t x = 0; x < picture.Image().Width; ++x) sum += SrgbToLinear(picture.Pixel(x, y).G);
    }
    return sum;
  };
  const Picture near = Look("text_near");
  const float solid = near.ShareOf([](Color color) { return color.G > 0.9f; });
  EXPECT_GT(solid, 2 * near.ShareOf([](Color color) { return color.G > 0.2f && color.G <= 0.9f; }));

  game.Find("Sign")->SetLocalPosition({0, 0, 2.5f});
  // Five times the distance, 0.5 to 2.5, leaves a 25th of the area, so the far light times 25
  // should match the near light.
  EXPECT_NEAR(light(Look("text_far")) * 25 / light(near), 1, 0.3f);
}

TEST(Text, ShrinksIntoItsBoxAndFollowsANewText) {
  TestGame game;
  const auto text =
      game.Load("- {name: Label, components: [Text: {text: Hi, size: 0.2, width: 1, height: 0.3}]}")
          .Find<Text>("Label");
  const float short_width = text->WorldBounds().Extents.x;
  text->SetText("A translation that runs a good deal longer than the button");
  EXPECT_GT(text->WorldBounds().Extents.x, 2 * short_width);
  // Extents are half sizes: a box of 1 by 0.3 allows 0.5 by 0.15, plus a margin of 0.02.
  EXPECT_LT(text->WorldBounds().Extents.x, 0.52f);
  EXPECT_LT(text->WorldBounds().Extents.y, 0.17f);
}

TEST(Image, ADialogHidesTheTextBehindItUntilItsGroupsFadeItOut) {
  TestGame game;
  game.Load(R"(
- name: Menu
  position: [0, 0, 2]
  components:
    - Image: {size: 9, color: "#000000"}
    - Text: {text: MMM, size: 0.3, color: "#ff0000"}
- name: Outer
  components: [CanvasGroup]
  children:
    - name: Dialog
      position: [0, 0, 1]
      components: [CanvasGroup, Image: {size: 1, cornerRadius: 0.3}]
)");
  const Picture shown = Look("image_dialog");
  EXPECT_EQ(shown.ShareOf(IsRed), 0);
  EXPECT_GT(shown.At({0.47f, 0, 1}).G, 0.9f);
  // The corner's arc is centred at (0.2, 0.2) with radius 0.3, and this point is about 0.38 away
  // from it.
  EXPECT_LT(shown.At({0.47f, 0.47f, 1}).G, 0.1f) << "the corner is cut";

  game.Find<CanvasGroup>("Outer")->SetAlpha(0.5f);
  game.Find<CanvasGroup>("Dialog")->SetAlpha(0.5f);
  game.Find<Renderer>("Dialog")->SetSortingOrder(1);
  // Nested groups multiply: 0.5 * 0.5 = 0.25. Neither the red text nor the black image has any
  // green, so this channel measures the dialog alone.
  EXPECT_NEAR(SrgbToLinear(Look("image_faded").At({0.4f, 0, 1}).G), 0.25f, 0.03f);

  game.Find<CanvasGroup>("Outer")->SetAlpha(0);
  EXPECT_GT(Look("image_gone").ShareOf(IsRed), 0.003f);
}

}  // namespace
}  // namespace test
