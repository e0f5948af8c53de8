#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A piece of parsed content that remembers where it was written.
struct Node {
  enum class Kind { Null, Scalar, List, Map };

  // For content that is made by code, such as an imported model.
  static Node Scalar(std::string text) { return {.Shape = Kind::Scalar, .Text = std::move(text)}; }
  static Node List(std::vector<Node> items = {}) { return {.Shape = Kind::List, .Items = std::move(items)}; }
  static Node Map() { return {.Shape = Kind::Map}; }
  /// Appends an entry to a map.
  Node& Set(std::string key, Node value);

  bool IsNull() const { return Shape == Kind::Null; }
  bool IsScalar() const { return Shape == Kind::Scalar; }
  bool IsList() const { return Shape == Kind::List; }
  bool IsMap() const { return Shape == Kind::Map; }

  /// A map's entry, or null.
  const Node* Find(std::string_view key) const;
  /// "file:line"
  std::string Where() const;
  /// Reports a content error at this node.
  void Error(std::string_view what) const;

  Kind Shape = Kind::Null;
  std::string Key;          ///< Set on the entries of a map.
  std::string Text;         ///< A scalar's text.
  bool Quoted = false;      ///< A scalar that was written in quotes.
  std::vector<Node> Items;  ///< A list's items or a map's entries, as written.
  std::shared_ptr<const std::string> File;
  int Line = 0;
};

}  // namespace engine
