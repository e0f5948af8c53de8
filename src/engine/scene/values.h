// The types that a field may have, and how content spells them:
//   bool, int32_t, int64_t, float, double, string   as usual; `.inf` and `-.inf` are floats
//   enum class             a name, a number, or a list of names whose bits are joined
//   Vector2/3/4            [x, y, z]; one number stands for all the components
//   Quaternion             [x, y, z] Euler degrees, or [x, y, z, w]
//   Color                  "#rrggbb" or "#rrggbbaa" (sRGB), or [r, g, b] or [r, g, b, a] (linear)
//   Curve                  [[time, value], ...] joined by straight lines; a key may add its in and out slopes
//   Ref<T>                 a path, with ":Type" or ":Type:index" to choose among components; null for none
//   shared_ptr<Asset>      a path, or the asset itself: {fields} or {TypeName: {fields}}
//   unique_ptr<Entity>     TypeName: {fields}, for any registered type derived from it; likewise shared_ptr
//   a record               {fields}, for a type with a Describe; likewise a shared_ptr to one
//   optional, vector, array, map by string          null, lists and maps of these
//   any other type         through its `void Read(const Node&, Reader&)`, and optionally `std::string Show()
//   const`,
//                          `static std::string Spelling()` and `void Visit(const ValueType::Visitor&)` (for
//                          its Refs)
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/format.h"
#include "engine/core/math.h"
#include "engine/scene/layers.h"
#include "engine/scene/reader.h"

namespace engine {
namespace detail {

template <class T>
T& At(void* value) {
  return *static_cast<T*>(value);
}
template <class T>
const T& At(const void* value) {
  return *static_cast<const T*>(value);
}
template <class T>
void Assign(void* to, const void* from) {
  At<T>(to) = At<T>(from);
}
template <class T>
std::string PlainName() {
  return std::string(TypeName<T>());
}

template <class T>
concept ReadsItself = requires(T& value, const Node& node, Reader& reader) { value.Read(node, reader); };
template <class T>
concept Record = requires { &T::Describe; } && !ReadsItself<T>;

template <class T>
constexpr const TypeInfo& (*RecordOf())() {
  if constexpr (Record<T> && !std::is_base_of_v<Entity, T>) {
    return TypeOf<T>;
  } else {
    return nullptr;
  }
}

std::optional<int64_t> ReadEnum(const Node& node, std::span<const Enumerator> enumerators);
/// Reports a node of another shape. Null passes as an empty list or map.
bool Expect(const Node& node, Node::Kind shape);
std::shared_ptr<Asset> ReadAsset(const Node& node, Reader& reader, TypeTest fits, std::string_view wanted);
void VisitEntity(Entity* entity, const ValueType::Visitor& visitor);

/// The operations that the containers share.
template <class Container, class Item>
struct Items {
  static std::string Name() { return "list of " + ValueTypeOf<Item>().Name(); }
  static void Visit(void* value, const ValueType::Visitor& visitor) {
    for (Item& item : At<Container>(value)) visitor(ValueTypeOf<Item>(), &item);
  }
  static void Fill(Container& items, const Node& node, Reader& reader) {
    for (size_t i = 0; i < items.size(); ++i) reader.Read(items[i], node.Items[i]);
  }
  static void Copy(void* to, const void* from) {
    const Container& source = At<Container>(from);
    if constexpr (requires(Container& items) { items.clear(); }) At<Container>(to) = Container(source.size());
    for (size_t i = 0; i < source.size(); ++i) ValueTypeOf<Item>().Copy(&At<Container>(to)[i], &source[i]);
  }
};

template <class T, class... Any>
concept OneOf = (std::same_as<T, Any> || ...);
template <class T>
concept Basic = OneOf<T, bool, int32_t, int64_t, float, double, std::string, Vector2, Vector3, Vector4,
                      Quaternion, Color, Curve, std::vector<bool>>;
template <class T>
struct BasicValue {
  static std::string Name();
  static void Read(void* value, const Node& node, Reader& reader);
  static std::string Show(const void* value);
};

}  // namespace detail

template <detail::Basic T>
struct ValueTraits<T> {
  using Basic = detail::BasicValue<T>;
  static constexpr ValueType Type{Basic::Name, Basic::Read, detail::Assign<T>, Basic::Show};
};

template <class E>
  requires std::is_enum_v<E>
struct ValueTraits<E> {
  static void Read(void* value, const Node& node, Reader&) {
    if (const auto number = detail::ReadEnum(node, Enumerators<E>()))
      detail::At<E>(value) = static_cast<E>(*number);
  }
  static std::string Show(const void* value) { return EnumName(detail::At<E>(value)); }
  static constexpr ValueType Type{detail::PlainName<E>, Read, detail::Assign<E>, Show, nullptr, nullptr,
                                  Enumerators<E>};
};

template <detail::ReadsItself T>
struct ValueTraits<T> {
  static std::string Name() {
    if constexpr (requires { T::Spelling(); }) return T::Spelling();
    return detail::PlainName<T>();
  }
  static void Read(void* value, const Node& node, Reader& reader) { detail::At<T>(value).Read(node, reader); }
  static std::string Show(const void* value) {
    if constexpr (requires(const T& shown) { shown.Show(); }) return detail::At<T>(value).Show();
    return {};
  }
  static void Visit(void* value, const ValueType::Visitor& visitor) {
    if constexpr (requires(T& visited) { visited.Visit(visitor); }) detail::At<T>(value).Visit(visitor);
  }
  static constexpr ValueType Type{Name, Read, detail::Assign<T>, Show, Visit};
};

template <detail::Record T>
struct ValueTraits<T> {
  static void Read(void* value, const Node& node, Reader& reader) {
    reader.ReadWhole(TypeOf<T>(), value, node);
  }
  static void Copy(void* to, const void* from) { TypeOf<T>().CopyFields(to, from); }
  static void Visit(void* value, const ValueType::Visitor& visitor) {
    TypeOf<T>().VisitFields(value, visitor);
  }
  static constexpr ValueType Type{detail::PlainName<T>, Read, Copy, nullptr, Visit, TypeOf<T>};
};

template <class T>
struct ValueTraits<Ref<T>> {
  static std::string Name() { return "path to " + detail::PlainName<T>(); }
  static void Read(void* value, const Node& node, Reader& reader) {
    detail::At<AnyRef>(value) = AnyRef(reader.FindEntity(node, IsA<T>, TypeName<T>()));
  }
  static constexpr ValueType Type{.Name = Name, .Read = Read, .Copy = detail::Assign<AnyRef>, .IsRef = true};
};

template <class T>
struct ValueTraits<std::optional<T>> {
  using Value = std::optional<T>;
  static std::string Name() { return ValueTypeOf<T>().Name() + " or null"; }
  static void Read(void* value, const Node& node, Reader& reader) {
    if (node.IsNull()) return detail::At<Value>(value).reset();
    reader.Read(detail::At<Value>(value).emplace(T()), node);
  }
  static void Visit(void* value, const ValueType::Visitor& visitor) {
    if (auto& held = detail::At<Value>(value)) visitor(ValueTypeOf<T>(), &*held);
  }
  static constexpr ValueType Type{Name, Read, detail::Assign<Value>, nullptr, Visit, detail::RecordOf<T>()};
};

template <class T>
  requires(!std::same_as<T, bool>)
struct ValueTraits<std::vector<T>> : detail::Items<std::vector<T>, T> {
  using Items = detail::Items<std::vector<T>, T>;
  static void Read(void* value, const Node& node, Reader& reader) {
    if (!detail::Expect(node, Node::Kind::List)) return;
    Items::Fill(detail::At<std::vector<T>>(value) = std::vector<T>(node.Items.size()), node, reader);
  }
  static constexpr ValueType Type{Items::Name, Read,         Items::Copy,
                                  nullptr,     Items::Visit, detail::RecordOf<T>()};
};

template <class T, size_t Size>
struct ValueTraits<std::array<T, Size>> {
  using Items = detail::Items<std::array<T, Size>, T>;
  static void Read(void* value, const Node& node, Reader& reader) {
    if (!node.IsList() || node.Items.size() != Size)
      return node.Error(Format("expected a list of {0}", Size));
    Items::Fill(detail::At<std::array<T, Size>>(value), node, reader);
  }
  static constexpr ValueType Type{Items::Name, Read,         Items::Copy,
                                  nullptr,     Items::Visit, detail::RecordOf<T>()};
};

/// An override adds to the map or replaces single entries.
template <class T, class Compare>
struct ValueTraits<std::map<std::string, T, Compare>> {
  using Value = std::map<std::string, T, Compare>;
  static std::string Name() { return "map of " + ValueTypeOf<T>().Name(); }
  static void Read(void* value, const Node& node, Reader& reader) {
    if (!detail::Expect(node, Node::Kind::Map)) return;
    for (const Node& entry : node.Items) reader.Read(detail::At<Value>(value)[entry.Key], entry);
  }
  static void Copy(void* to, const void* from) {
    detail::At<Value>(to).clear();
    for (const auto& [key, item] : detail::At<Value>(from))
      ValueTypeOf<T>().Copy(&detail::At<Value>(to)[key], &item);
  }
  static void Visit(void* value, const ValueType::Visitor& visitor) {
    for (auto& [key, item] : detail::At<Value>(value)) visitor(ValueTypeOf<T>(), &item);
  }
  static constexpr ValueType Type{Name, Read, Copy, nullptr, Visit, detail::RecordOf<T>()};
};

namespace detail {

/// A pointer that owns an entity of a type that content chooses.
template <class Pointer, class T>
struct OwnedEntity {
  static void Read(void* value, const Node& node, Reader& reader) {
    At<Pointer>(value).reset(static_cast<T*>(reader.ReadEntity(node, IsA<T>, TypeName<T>()).release()));
  }
  static void Copy(void* to, const void* from) {
    const Pointer& source = At<Pointer>(from);
    At<Pointer>(to).reset(source ? static_cast<T*>(source->GetTypeInfo()->Clone(*source).release())
                                 : nullptr);
  }
  static void Visit(void* value, const ValueType::Visitor& visitor) {
    VisitEntity(At<Pointer>(value).get(), visitor);
  }
  static constexpr ValueType Type{PlainName<T>, Read, Copy, nullptr, Visit};
};

template <class T>
struct SharedAsset {
  using Pointer = std::shared_ptr<T>;
  static void Read(void* value, const Node& node, Reader& reader) {
    At<Pointer>(value) = std::static_pointer_cast<T>(ReadAsset(node, reader, IsA<T>, TypeName<T>()));
  }
  static constexpr ValueType Type{PlainName<T>, Read, Assign<Pointer>};
};

template <class T>
struct SharedRecord {
  using Pointer = std::shared_ptr<T>;
  static void Read(void* value, const Node& node, Reader& reader) {
    if (auto& record = At<Pointer>(value) = node.IsNull() ? nullptr : std::make_shared<T>())
      reader.Read(*record, node);
  }
  static void Copy(void* to, const void* from) {
    const Pointer& source = At<Pointer>(from);
    if (auto& record = At<Pointer>(to) = source ? std::make_shared<T>() : nullptr) {
      ValueTypeOf<T>().Copy(record.get(), source.get());
    }
  }
  static void Visit(void* value, const ValueType::Visitor& visitor) {
    if (const Pointer& record = At<Pointer>(value)) visitor(ValueTypeOf<T>(), record.get());
  }
  static constexpr ValueType Type{PlainName<T>, Read, Copy, nullptr, Visit, RecordOf<T>()};
};

}  // namespace detail

template <class T>
struct ValueTraits<std::unique_ptr<T>> : detail::OwnedEntity<std::unique_ptr<T>, T> {};

template <class T>
struct ValueTraits<std::shared_ptr<T>>
    : std::conditional_t<
          std::derived_from<T, Asset>, detail::SharedAsset<T>,
          std::conditional_t<std::derived_from<T, Entity>, detail::OwnedEntity<std::shared_ptr<T>, T>,
                             detail::SharedRecord<T>>> {};

}  // namespace engine
