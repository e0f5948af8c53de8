#pragma once

#include <string>
#include <vector>

#include "engine/scene/fields.h"

namespace game {

/// A sound id that may name a numbered family: "PiecePick[01-08]". An id with no range stands for itself.
class GroupId {
 public:
  static void Describe(engine::Fields<GroupId>& fields) {
    fields.Add("_Id", &GroupId::Id_);
    fields.Shorthand("_Id");
  }

  GroupId() = default;
  explicit GroupId(std::string id) : Id_(std::move(id)) {}

  /// The next member of a shuffled round; never the same one twice running.
  const std::string& Get();
  /// Any member, whatever came before.
  const std::string& GetRandom();
  bool IsEmpty() const { return Id_.empty(); }

 private:
  void Parse();
  void Shuffle();

  std::string Id_;
  bool IsParsed_ = false;
  std::vector<std::string> Ids_;  // in ascending order
  std::vector<size_t> Indices_;   // the order of this round
  size_t ChoiceCount_ = 0;
};

}  // namespace game
