/*
 * Checks which text a caption lookup gives when a language, a single text or a whole row is
 * absent. The first two tests load small inline tables through LoadCaptions, switch languages on
 * the resulting manager and read texts back. The last two need no manager: one maps user locales
 * to language codes, the other walks the table under Tables/Captions and demands a complete set of
 * texts.
 */
#include "engine/storage/system_language.h"
#include "game/frame/captions/caption_manager.h"
#include "support/test_game.h"

namespace game {
namespace {

using namespace test;

// The table is provided under the name Texts before the scene is loaded, because the component
// refers to it by that name.
Ref<CaptionManager> LoadCaptions(TestGame& game, const std::string& rows) {
  game.Provide("Texts", "CaptionSO: " + rows).Load("- components: [CaptionManager: {_CaptionSO: Texts}]");
  return CaptionManager::Instance();
}

TEST(Captions, FallBackToEnglishAndReadWhatIsMissingAsEmpty) {
  TestGame game;
  const auto captions = LoadCaptions(game, R"([
      {Id: LANGUAGE_TABLE, Captions: [ja, en]}, {Id: Yes, Captions: [はい, "Yes"]},
      {Id: Short, Captions: [短い]}, {Id: Hole, Captions: [穴, null]}])");
  EXPECT_EQ(game.Log().Take(R"(:3: the row "Short" has no text for en)"), 1);
  EXPECT_EQ(captions->GetCaption("Yes"), "はい") << "the first column, before any language is set";

  // Case matters, so JA is as unknown as fr. Setting ja at the start of each pass makes sure that
  // the en seen afterwards comes from this fallback and not from the pass before.
  for (const char* unknown : {"fr", "JA", ""}) {
    captions->SetLanguage("ja");
    EXPECT_EQ(captions->GetCaption("Hole"), "穴");
    captions->SetLanguage(unknown);
    EXPECT_EQ(captions->GetLanguage(), "en");
    EXPECT_EQ(captions->GetCaption("Yes"), "Yes");
  }
  for (const char* id : {"Short", "Hole", "Absent"}) EXPECT_EQ(captions->GetCaption(id), "");
}

TEST(Captions, ATableWithoutHeaderOrEnglishIsReportedAndReadsItsFirstColumn) {
  // The first pass has no header row, the second has one without en; in both, German has no
  // English column to fall back to.
  for (const std::string header : {"", "{Id: LANGUAGE_TABLE, Captions: [ja, fr]}, "}) {
    TestGame game;
    const auto captions = LoadCaptions(game, "[" + header + "{Id: Yes, Captions: [はい, Oui]}]");
    EXPECT_EQ(game.Log().Take("needs a row LANGUAGE_TABLE"), 1);
    captions->SetLanguage("de");
    EXPECT_EQ(captions->GetCaption("Yes"), "はい");
  }
}

TEST(Captions, PlainChineseIsTraditionalAndAnUnknownLanguageIsEnglish) {
  TestGame game;
  const std::pair<const char*, const char*> cases[] = {
      {"zh", "zh-tw"}, {"zh_CN", "zh-cn"}, {"zh_TW", "zh-tw"}, {"pt_BR", "pt"}, {"sv_SE", "en"}};
  for (const auto& [locale, code] : cases) {
    engine::Global<engine::UserLocale>().Language = engine::LanguageOfLocale(locale);
    EXPECT_EQ(CaptionManager::GetApplicationLanguage(), code);
  }
}

TEST(Captions, TheGamesTableHasEveryTextInEveryLanguageOnce) {
  TestGame game;
  const auto table = engine::Load<CaptionSO>("Tables/Captions");
  for (const CaptionSO::Data& row : table->List()) {
    // The comparison is by address: if two rows shared an id, TryGet could lead to just one of
    // them and the other would fail here.
    EXPECT_EQ(table->TryGet(row.Id), &row) << row.Id << " is listed twice";
    EXPECT_EQ(row.Captions.size(), table->Languages().size()) << row.Id;
    for (const auto& text : row.Captions) EXPECT_NE(text, "") << row.Id;
  }
}

}  // namespace
}  // namespace game
