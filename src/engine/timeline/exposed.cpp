/*
 * Turns a written reference into a name, a default node or both, and finds the references inside a
 * record so that callers can number or resolve them.
 */
#include "engine/timeline/exposed.h"

namespace engine {

void ExposedReference::Read(const Node& node, Reader& reader) {
  Name_.clear();
  Default_.reset();
  const Node* const name = node.Find("name");
  const Node* const fallback = node.Find("default");
  if (name && fallback && node.Items.size() == 2) {
    reader.Read(Name_, *name);
    Default_ = std::make_shared<Node>(*fallback);
  } else if (node.IsMap() || node.IsList()) {
    node.Error("expected a path, $NAME or {name: NAME, default: path}");
  } else if (!node.Quoted && node.Text.starts_with('$')) {
    // Quotes make a leading '$' part of an ordinary path, which then falls through to the default.
    Name_ = node.Text.substr(1);
  } else if (!node.IsNull()) {
    Default_ = std::make_shared<Node>(node);
  }
}

void ExposedReference::ForEachIn(const TypeInfo& type, void* whole,
                                 const std::function<void(ExposedReference&)>& visit) {
  const ValueType::Visitor test = [&visit](const ValueType& value_type, void* value) {
    // The cast holds because Exposed::Visit passes itself as an ExposedReference* together with
    // this very ValueType.
    if (&value_type == &ValueTypeOf<ExposedReference>()) visit(*static_cast<ExposedReference*>(value));
  };
  type.VisitFields(whole,
                   [&test](const ValueType& field_type, void* field) { field_type.Walk(field, test); });
}

}  // namespace engine
