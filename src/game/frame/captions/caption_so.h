#pragma once

#include "game/frame/tables/so_dictionary.h"

namespace game {

/// One text in every language.
struct CaptionRow {
  static void Describe(engine::Fields<CaptionRow>& fields);

  std::string Id;
  /// In the order of the header row's language codes. A null cell reads as "".
  std::vector<std::string> Captions;
};

/// The table of every text that the game shows.
class CaptionSO : public SODictionary<CaptionRow> {
 public:
  using Data = CaptionRow;

  static constexpr std::string_view HeaderId = "LANGUAGE_TABLE";
  static constexpr std::string_view FallbackLanguage = "en";

  static void Describe(engine::Fields<CaptionSO>& fields);

  /// The codes in the header row; empty without that row.
  std::vector<std::string> Languages() const;

 private:
  std::string GetId(const Data& row) const override { return row.Id; }
  void CheckRows(const engine::Node& node, engine::Reader& reader);
};

}  // namespace game
