#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/fields.h"

namespace game {

/// A table whose rows are found by position.
template <class T>
class SOList : public engine::Asset {
 public:
  static void Describe(engine::Fields<SOList>& fields) {
    fields.Add("_List", &SOList::List_);
    fields.Shorthand("_List");
  }

  int32_t GetCount() const { return static_cast<int32_t>(List_.size()); }
  /// Throws for an index outside the table.
  const T& Get(int32_t index) const { return List_.at(static_cast<size_t>(index)); }

 protected:
  std::vector<T> List_;
};

/// A table by position whose class keeps the rows itself, in a list L, and lets code replace them.
template <class T, class L = std::vector<T>>
class SOReorderableList : public engine::Asset {
 public:
  virtual const L& List() const = 0;
  virtual void SetList(std::vector<T> rows) = 0;

  int32_t GetCount() const { return static_cast<int32_t>(List().size()); }
  /// Throws for an index outside the table.
  const T& Get(int32_t index) const { return List().at(static_cast<size_t>(index)); }
};

}  // namespace game
