#pragma once

#include "game/frame/prelude.h"
#include "game/frame/tables/so_dictionary.h"

namespace game {

/// Where the choices lie on one picture of the retry book.
struct RetryAreaRow {
  static void Describe(engine::Fields<RetryAreaRow>& fields) {
    fields.Add("Id", &RetryAreaRow::Id).Required();
    fields.Add("NormalMapTextureName", &RetryAreaRow::NormalMapTextureName);
    fields.Add("MetallicTextureName", &RetryAreaRow::MetallicTextureName);
    fields.Add("CurrentAreaCenter", &RetryAreaRow::CurrentAreaCenter);
    fields.Add("CurrentAreaZAxisAngle", &RetryAreaRow::CurrentAreaZAxisAngle);
    fields.Add("PreviousAreaCenter", &RetryAreaRow::PreviousAreaCenter);
  }

  /// The picture's key: the current position's asset name, and "]" and the previous one's when both are
  /// offered.
  std::string Id;
  std::string NormalMapTextureName;
  std::string MetallicTextureName;
  /// Local x and y.
  Vector2 CurrentAreaCenter;
  /// Degrees about the world's z axis.
  float CurrentAreaZAxisAngle = 0;
  Vector2 PreviousAreaCenter;
};

/// The layouts of the retry book's pictures.
class RetryAreaSO : public SODictionary<RetryAreaRow> {
 public:
  using Data = RetryAreaRow;

 private:
  std::string GetId(const Data& row) const override { return row.Id; }
};

}  // namespace game
