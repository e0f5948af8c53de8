#include "game/frame/captions/caption_so.h"

#include <algorithm>

namespace game {

void CaptionRow::Describe(engine::Fields<CaptionRow>& fields) {
  fields.Add("Id", &CaptionRow::Id).Required();
  fields.Add("Captions", &CaptionRow::Captions);
}

void CaptionSO::Describe(engine::Fields<CaptionSO>& fields) {
  fields.Inherit<SODictionary>();
  fields.OnRead<&CaptionSO::CheckHeader>();
}

std::vector<std::string> CaptionSO::Languages() const {
  const Data* const header = TryGet(HeaderId);
  return header ? header->Captions : std::vector<std::string>();
}

void CaptionSO::CheckHeader(const engine::Node& node, engine::Reader& /*reader*/) {
  if (std::ranges::count(Languages(), FallbackLanguage) == 0) {
    node.Error(
        engine::Format("a caption table needs a row {0} that lists \"{1}\"", HeaderId, FallbackLanguage));
  }
}

}  // namespace game
