/*
 * Plays the garden through to the credits and looks at the lines shown on the way. The shared
 * walkthrough does the player's part, so the tests check what follows from it: the recorded
 * ending, the partner's model, the posy and the captions.
 */
#include "support/walkthrough/garden.h"

#include "game/frame/captions/caption_manager.h"
#include "game/frame/save/save_data_manager.h"
#include "game/partner/partner.h"
#include "support/boot.h"
#include "support/matchers.h"
#include "support/pictures.h"
#include "support/walkthrough/offer.h"

namespace test {
namespace {

using ModelType = game::PartnerModelBinding::ModelType;

ModelType ShownModel() { return game::Partner::Instance()->CurrentModelBinding()->Type(); }

TEST(Garden, EndsInTheCreditsWithTheTrueEndRecordedAndLirraAsSheWas) {
  TestGame game;
  StartIn(game, "Garden");
  EXPECT_EQ(ShownModel(), ModelType::Ending);
  // The posy goes away with the garden, so this reference must be false once the credits have
  // begun.
  const auto posy = game.Find("Posy");

  FinishGarden(game);
  EXPECT_THAT(posy->Position(), IsNear(game.Find("Lap")->Position()));
  AwaitArea(game, "Credits");
  EXPECT_EQ(game::SaveDataManager::Instance()->GetSystemData().RecentlyClearedTE, "Garden");
  EXPECT_EQ(ShownModel(), ModelType::Default);
  EXPECT_FALSE(posy);
  EXPECT_THAT(game.Log().Complaints(), testing::IsEmpty());
}

TEST(Garden, ShowsHerLinesOneAtATimeAboveHerHat) {
  TestGame game;
  StartIn(game, "Garden");
  AskForFlowers(game);
  for (const std::string_view name : {"Doors", "Light", "Turn", "Thanks"}) {
    // One line is shown in Japanese, so both languages are measured against the same space.
    game::CaptionManager::Instance()->SetLanguage(name == "Turn" ? "ja" : "en");
    const auto line = game.Find(engine::Format("Lines/{0}", name));
    Await(game, name, [line] { return line->IsActive(); });
    game.Run(1.5s);
    EXPECT_EQ(std::ranges::count_if(line->Parent()->Children(), &engine::Object::IsActive), 1) << name;

    const Picture picture = TakePicture(engine::Format("garden_{0}", name));
    // If her hat reached into the line, its lower edge would differ in colour from the point
    // beside it.
    const engine::Vector3 lower_edge = line->Position() + engine::Vector3(0, -0.175f, 0);
    EXPECT_TRUE(
        LooksLike(picture.At(lower_edge), picture.At(line->Position() + engine::Vector3(1.02f, 0, 0))))
        << name;
    EXPECT_LE(MeasureFrame().DrawCalls, 150);
  }
}

}  // namespace
}  // namespace test
