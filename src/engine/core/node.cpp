/*
 * Fills and searches maps whose entries are child nodes carrying their own keys, and turns a
 * node's place in its source into text for error reports.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

Node& Node::Set(std::string key, Node value) {
  value.Key = std::move(key);
  Items.push_back(std::move(value));
  return *this;
}

// Set doesn't look for duplicates, so of two equal keys the first is found.
const Node* Node::Find(std::string_view key) const {
  if (!IsMap()) return nullptr;
  const auto entry = std::ranges::find(Items, key, &Node::Key);
  return entry == Items.end() ? nullptr : &*entry;
}

std::string Node::Where() const { return Format("{0}:{1}", File ? *File : "(imported)", Line); }

void Node::Error(std::string_view what) const { ContentError(Where(), what); }

}  // namespace engine
