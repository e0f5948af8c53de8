#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/core/names.h"
#include "engine/core/node.h"

namespace engine {

class Reader;
class TypeInfo;

/// How the values of one C++ type are read from content, copied and shown. There is one per type:
/// ValueTypeOf<T>().
struct ValueType {
  using Visitor = std::function<void(const ValueType& type, void* value)>;

  /// For authors: "float", "list of Ref<Light>".
  std::string (*Name)();
  /// Reports what is wrong with the node and then leaves the value as it is.
  void (*Read)(void* value, const Node& node, Reader& reader);
  void (*Copy)(void* to, const void* from);
  /// The value as content would spell it; empty when there is nothing to show.
  std::string (*Show)(const void* value) = nullptr;
  /// Visits the values directly inside a container or record.
  void (*Visit)(void* value, const Visitor& visitor) = nullptr;
  /// Set for a record, or a container of records.
  const TypeInfo& (*Record)() = nullptr;
  /// Set for an enum.
  std::span<const Enumerator> (*Choices)() = nullptr;
  /// The value is a Ref of some type.
  bool IsRef = false;

  /// Visits the value and, depth first, everything inside it.
  void Walk(void* value, const Visitor& visitor) const;
};

/// Specialised for every type that a field may have: see values.h.
template <class T>
struct ValueTraits;

template <class T>
const ValueType& ValueTypeOf() {
  return ValueTraits<T>::Type;
}

}  // namespace engine
