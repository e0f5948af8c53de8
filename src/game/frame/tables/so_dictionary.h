#pragma once

#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/fields.h"

namespace game {

/// A table whose rows are found by id. Of two rows with one id, the later wins.
template <class T>
class SODictionary : public engine::Asset {
 public:
  static void Describe(engine::Fields<SODictionary>& fields) {
    fields.Add("_List", &SODictionary::List_);
    fields.Shorthand("_List");
    fields.template OnRead<&SODictionary::IndexRows>();
  }

  /// Throws for an id that no row has.
  const T& Get(std::string_view id) const {
    const T* const row = TryGet(id);
    if (!row) throw std::out_of_range(engine::Format("the table {0} has no row \"{1}\"", Name(), id));
    return *row;
  }
  /// Null for an id that no row has.
  const T* TryGet(std::string_view id) const {
    if (!Dic_) Initialize();
    const auto found = Dic_->find(id);
    return found == Dic_->end() ? nullptr : &List_[found->second];
  }
  bool Contains(std::string_view id) const { return TryGet(id) != nullptr; }
  const std::vector<T>& List() const { return List_; }

  /// Builds the index anew. Loading does it; in a table made by code, the first look-up.
  void Initialize() const {
    Dic_.emplace();
    for (size_t i = 0; i < List_.size(); ++i) (*Dic_)[GetId(List_[i])] = i;
  }

 protected:
  virtual std::string GetId(const T& row) const = 0;

  /// The text of each row of `List_`, in order, from the text that the table was read from; empty when they
  /// do not match one to one.
  static std::span<const engine::Node> RowTexts(const engine::Node& table, size_t rows) {
    const engine::Node* const list = table.IsList() ? &table : table.Find("_List");
    if (!list || !list->IsList() || list->Items.size() != rows) return {};
    return list->Items;
  }

  /// Reports each row whose id an earlier row has, for a table in which that is a mistake.
  void CheckUniqueIds(const engine::Node& table) const {
    const std::span<const engine::Node> texts = RowTexts(table, List_.size());
    std::map<std::string, int, std::less<>> first_lines;
    for (size_t i = 0; i < texts.size(); ++i) {
      const auto [first, is_new] = first_lines.try_emplace(GetId(List_[i]), texts[i].Line);
      if (!is_new) {
        texts[i].Error(engine::Format("the id \"{0}\" is given twice, first on line {1}; this later row wins",
                                      first->first, first->second));
      }
    }
  }

  std::vector<T> List_;

 private:
  // Done while the table is still its loader's alone: afterwards any thread may look rows up.
  void IndexRows(const engine::Node& /*node*/, engine::Reader& /*reader*/) { Initialize(); }

  mutable std::optional<std::map<std::string, size_t, std::less<>>> Dic_;
};

}  // namespace game
