#pragma once

#include <memory>

#include "engine/core/node.h"
#include "engine/scene/asset.h"
#include "engine/scene/object.h"

namespace engine {

/// A tree of objects, parsed once and made any number of times. The node is one object as content spells it
/// (docs/authoring.md); an importer may build that node by code and derive from this to offer its parts.
class Template : public Asset {
 public:
  explicit Template(Node root) : Root_(std::move(root)) {}

  const Node& Root() const { return Root_; }

  /// Makes the objects under `parent` (with the template's pose as the local one) or at the top of the active
  /// scene. Their create and enable hooks run inside the call.
  Object& Instantiate(Object* parent = nullptr) const;

 private:
  Node Root_;
};

}  // namespace engine
