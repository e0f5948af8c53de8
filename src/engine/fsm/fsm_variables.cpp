/*
 * Stores named values of ten types and reads their declarations from content. A declaration's key
 * gives scope, type and name. The type picks an empty FsmValue, the entry's text is read into that
 * value, and Set files it under Local or Global. Those globals are only declared here; the shared
 * ones live behind GlobalFsmVariables and are filled when a machine starts.
 */
#include "engine/fsm/fsm_variables.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/scene/world.h"

namespace engine {
namespace {

// A name's position is the index of its alternative in FsmValue and its number in FsmType, so all
// three lists must change together.
constexpr std::array<std::string_view, std::variant_size_v<FsmValue>> TypeNames{
    "bool", "int", "float", "string", "vector", "color", "object", "asset", "enum", "strings"};

struct SharedVariables : FsmVariables {};

/// The empty value of the type that content calls `name`.
template <size_t Index = 0>
std::optional<FsmValue> EmptyValue(std::string_view name) {
  if constexpr (Index == TypeNames.size()) {
    return std::nullopt;
  } else {
    // Tries one index after another until a name matches. "int" fails at 0, matches at 1 and gives
    // an int32_t of 0; an unknown name runs off the end and gives nullopt.
    return name == TypeNames[Index] ? FsmValue(std::in_place_index<Index>) : EmptyValue<Index + 1>(name);
  }
}

struct ValueReader {
  const Node& Text;
  Reader& From;

  void operator()(auto& value) const { From.Read(value, Text); }
  // Only the name is read, since the enum it belongs to is not known here.
  void operator()(FsmEnumerator& value) const { From.Read(value.Name, Text); }
};

struct ValuePrinter {
  std::string operator()(const auto& value) const { return Format("{0}", value); }
  std::string operator()(const Ref<Object>& object) const { return object ? object->Name() : "None"; }
  std::string operator()(const std::shared_ptr<Asset>& asset) const { return asset ? asset->Name() : "None"; }
  std::string operator()(const FsmEnumerator& value) const { return value.Name; }
  std::string operator()(const std::vector<std::string>& texts) const {
    std::string joined;
    // The first text is told by its address and gets no separator, so "a" and "b" give "a, b".
    for (const std::string& text : texts) joined += (&text == texts.data() ? "" : ", ") + text;
    return joined;
  }
};

}  // namespace

std::string_view Spell(FsmType type) { return TypeNames.at(static_cast<size_t>(type)); }

std::string FsmVariable::Text() const { return std::visit(ValuePrinter{}, Value); }

FsmVariable* FsmVariables::Find(std::string_view name) {
  const auto found = std::ranges::find(All_, name, &FsmVariable::Name);
  return found == All_.end() ? nullptr : &*found;
}

FsmVariable& FsmVariables::Set(std::string_view name, FsmValue value) {
  FsmVariable* variable = Find(name);
  // A deque that grows at its end leaves its elements where they are, which keeps the Target of
  // each FsmLink valid.
  if (!variable) variable = &All_.emplace_back(std::string(name));
  // The type changes along with the value: once an int has been set to a string, As<int32_t>()
  // gives null.
  variable->Value = std::move(value);
  return *variable;
}

FsmVariables& GlobalFsmVariables() { return Global<SharedVariables>(); }

void FsmDeclarations::Read(const Node& node, Reader& reader) {
  if (!detail::Expect(node, Node::Kind::Map)) return;
  for (const Node& entry : node.Items) {
    constexpr std::string_view GlobalMark = "global ";
    std::string_view key = entry.Key;
    const bool is_global = key.starts_with(GlobalMark);
    if (is_global) key.remove_prefix(GlobalMark.size());

    // "global int Count" has become "int Count" by now: the space is at 3, the type is "int" and
    // the name is "Count". Later spaces belong to the name.
    const size_t space = key.find(' ');
    std::optional<FsmValue> value = EmptyValue(key.substr(0, space));
    // Without a space the whole key is taken as the type, so a lone "int" is a known type and
    // needs the second test to be refused.
    if (!value || space == key.npos) {
      entry.Error(Format("expected a type and a name, such as 'int Count', not '{0}'", entry.Key));
      continue;
    }
    // A null entry keeps the empty value of its type.
    if (!entry.IsNull()) std::visit(ValueReader{entry, reader}, *value);
    (is_global ? Global : Local).Set(key.substr(space + 1), std::move(*value));
  }
}

void FsmDeclarations::Visit(const ValueType::Visitor& visitor) {
  for (FsmVariables* variables : {&Local, &Global}) {
    for (FsmVariable& variable : *variables) {
      // Visitors are shown the object references alone, not the names or the other values.
      if (auto* const object = variable.As<Ref<Object>>()) visitor(ValueTypeOf<Ref<Object>>(), object);
    }
  }
}

}  // namespace engine
