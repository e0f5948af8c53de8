/*
 * Replaces the whole set with the names listed in content; a repeated name counts once.
 */
#include "engine/render/keyword_set.h"

#include "engine/scene/values.h"

namespace engine {

void KeywordSet::Read(const Node& node, Reader& reader) {
  std::vector<std::string> names;
  reader.Read(names, node);
  Enabled_.clear();
  for (const std::string& name : names) Enable(name);
}

}  // namespace engine
