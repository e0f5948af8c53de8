/*
 * Uses a type's description to find, create, copy and read its fields. A field is an offset from
 * the start of the whole object, so the same FieldInfo serves any instance of the type. Read looks
 * up each key, checks its limits and hands the node to the field's ValueType; Clone creates an
 * entity and copies field by field. Inherit brings in a base's description with its offsets moved
 * to fit the derived type.
 */
#include "engine/scene/type_info.h"

#include <algorithm>

#include "engine/core/format.h"

namespace engine {
namespace {

/// Reports a number outside the field's limits. What is no number is left to the field's type.
bool CheckRange(const FieldInfo& field, const Node& node) {
  const auto& limits = field.GetLimits();
  if (!limits) return true;
  // Infinities take part in the comparison, so .inf is reported when the maximum is 10.
  const auto number = node.Text == ".inf"    ? Infinity
                      : node.Text == "-.inf" ? -Infinity
                                             : Parse<float>(node.Text);
  // Both limits are themselves allowed.
  if (!number || (*number >= limits->Min && *number <= limits->Max)) return true;
  node.Error(Format("{0} must be from {1} to {2}", field.Key(), limits->Min, limits->Max));
  return false;
}

}  // namespace

void ValueType::Walk(void* value, const Visitor& visitor) const {
  // A container is visited before its contents, and the recursion takes each inner value with its
  // own type.
  visitor(*this, value);
  if (Visit) Visit(value, [&visitor](const ValueType& type, void* inner) { type.Walk(inner, visitor); });
}

FieldInfo& FieldInfo::Required() {
  Required_ = true;
  return *this;
}

FieldInfo& FieldInfo::Range(float min, float max) {
  Limits_ = {min, max};
  return *this;
}

FieldInfo& FieldInfo::Note(std::string remark) {
  Notes_.push_back(std::move(remark));
  return *this;
}

const FieldInfo* TypeInfo::FindField(std::string_view key) const {
  // The first match wins if a key occurs twice.
  const auto field = std::ranges::find(Fields_, key, &FieldInfo::Key);
  return field == Fields_.end() ? nullptr : &*field;
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view name) const {
  const auto handler = std::ranges::find(Handlers_, name, &HandlerInfo::Name);
  return handler == Handlers_.end() ? nullptr : &*handler;
}

std::unique_ptr<Entity> TypeInfo::Create() const {
  std::unique_ptr<Entity> entity(New_ ? New_() : nullptr);
  if (entity) Stamp(*entity);
  return entity;
}

std::unique_ptr<Entity> TypeInfo::Clone(const Entity& original) const {
  std::unique_ptr<Entity> copy = Create();
  // Call this on the original's own type, which must not be abstract: both addresses are measured
  // with this type's offsets. What is not a described field keeps its default.
  CopyFields(Whole(*copy), dynamic_cast<const void*>(&original));
  return copy;
}

bool TypeInfo::IsShorthand(const Node& node) const {
  return !Shorthand_.empty() && (node.IsScalar() || node.IsList());
}

void TypeInfo::Read(void* whole, const Node& node, Reader& reader) const {
  // A key that is unknown or out of range is reported and its field left alone, while the
  // remaining keys are still read.
  const auto read = [&](std::string_view key, const Node& value) {
    const FieldInfo* const field = FindField(key);
    if (!field) return value.Error(Format("{0} has no key \"{1}\"", Name_, key));
    if (CheckRange(*field, value)) field->Type().Read(field->Address(whole), value, reader);
  };
  // With the shorthand "size", a bare 3 is read as if it were size: 3.
  if (IsShorthand(node)) return read(Shorthand_, node);
  if (node.IsScalar() || node.IsList()) return node.Error(Format("expected the keys of {0}", Name_));
  for (const Node& entry : node.Items) {
    // A component's "enabled" is passed over here instead of being reported as unknown.
    if (!(IsComponent_ && entry.Key == "enabled")) read(entry.Key, entry);
  }
}

void TypeInfo::CopyFields(void* to, const void* from) const {
  for (const FieldInfo& field : Fields_)
    field.Type().Copy(field.Address(to), field.Address(const_cast<void*>(from)));
}

void TypeInfo::VisitFields(void* whole, const ValueType::Visitor& visitor) const {
  for (const FieldInfo& field : Fields_) visitor(field.Type(), field.Address(whole));
}

// The offset is where the base part lies in the derived object: with the base at 16, its field at
// 8 ends up at 24. Checks shift likewise, while handlers take the entity itself and need no
// offset. A shorthand already set here wins over the base's.
void TypeInfo::Inherit(const TypeInfo& base, ptrdiff_t offset) {
  for (const FieldInfo& field : base.Fields_) Fields_.emplace_back(field).Offset_ += offset;
  for (const Check& check : base.Checks_) Checks_.push_back({check.Run, check.Offset + offset});
  Handlers_.insert(Handlers_.end(), base.Handlers_.begin(), base.Handlers_.end());
  if (Shorthand_.empty()) Shorthand_ = base.Shorthand_;
}

}  // namespace engine
