/*
 * Reads the caption table and checks it as it is loaded. The header row is an ordinary row found
 * by its id, and its captions are the language codes that all the other rows are measured against.
 */
#include "game/frame/captions/caption_so.h"

#include <algorithm>

namespace game {

void CaptionRow::Describe(engine::Fields<CaptionRow>& fields) {
  fields.Add("Id", &CaptionRow::Id).Required();
  fields.Add("Captions", &CaptionRow::Captions);
}

void CaptionSO::Describe(engine::Fields<CaptionSO>& fields) {
  fields.Inherit<SODictionary>();
  fields.OnRead<&CaptionSO::CheckRows>();
}

std::vector<std::string> CaptionSO::Languages() const {
  const Data* const header = TryGet(HeaderId);
  return header ? header->Captions : std::vector<std::string>();
}

void CaptionSO::CheckRows(const engine::Node& node, engine::Reader& /*reader*/) {
  const std::vector<std::string> languages = Languages();
  if (std::ranges::count(languages, FallbackLanguage) == 0) {
    node.Error(
        engine::Format("a caption table needs a row {0} that lists \"{1}\"", HeaderId, FallbackLanguage));
  }
  CheckUniqueIds(node);
  // A short row shows nothing in the languages that it lacks.
  const std::span<const engine::Node> texts = RowTexts(node, List_.size());
  // Node i and List_[i] are the same row. With the header en, fr, ja, a row with one caption is
  // reported as lacking "fr, ja". Only the number of cells counts, so an empty cell passes.
  for (size_t i = 0; i < texts.size(); ++i) {
    std::string lacking;
    for (size_t column = List_[i].Captions.size(); column < languages.size(); ++column)
      lacking += (lacking.empty() ? "" : ", ") + languages[column];
    if (!lacking.empty())
      texts[i].Error(engine::Format("the row \"{0}\" has no text for {1}", List_[i].Id, lacking));
  }
}

}  // namespace game
