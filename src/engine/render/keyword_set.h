#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/property_id.h"

namespace engine {

class Reader;
struct Node;

/// Names that are switched on: a shader's keywords, or the passes that a material leaves out.
class KeywordSet {
 public:
  void Enable(PropertyId keyword) {
    if (!IsEnabled(keyword)) Enabled_.push_back(keyword);
  }
  void Disable(PropertyId keyword) { std::erase(Enabled_, keyword); }
  void Set(PropertyId keyword, bool enabled) { enabled ? Enable(keyword) : Disable(keyword); }
  bool IsEnabled(PropertyId keyword) const { return std::ranges::find(Enabled_, keyword) != Enabled_.end(); }

  /// The same for equal sets, whatever the order in which they were filled.
  uint64_t Hash() const {
    uint64_t sum = 0;
    for (const PropertyId keyword : Enabled_) sum += keyword.Hash();
    return sum;
  }

  /// In content: a list of names.
  void Read(const Node& node, Reader& reader);

 private:
  std::vector<PropertyId> Enabled_;
};

}  // namespace engine
