/*
 * Tells the written forms apart by shape: a map with only an asset, text with a colon for a
 * component, anything else for an object.
 */
#include "engine/timeline/reference_value.h"

namespace engine {

void ReferenceValue::Read(const Node& node, Reader& reader) {
  *this = {};
  if (const Node* const asset = node.Find("asset"); asset && node.Items.size() == 1) {
    reader.Read(Asset_, *asset);
  } else if (node.Text.find(':') != std::string::npos) {
    Target_ = reader.FindEntity(node, IsA<Component>, "Component");
  } else {
    Target_ = reader.FindEntity(node, IsA<Object>, "Object");
  }
}

}  // namespace engine
