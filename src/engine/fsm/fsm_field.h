// The kinds of field that only actions have. An action may have any plain field as well.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/fsm/fsm_variables.h"

namespace engine {

/// A field's tie to a variable, written `$Name`. The machine finds these in its actions and fills them in.
struct FsmLink {
  std::string Name;               ///< Empty when the field names no variable.
  std::optional<FsmType> Wanted;  ///< None when any type will do.
  std::string Where;
  FsmVariable* Target = nullptr;

  static bool IsWritten(const Node& node) { return !node.Quoted && node.Text.starts_with('$'); }
  void Read(const Node& node, Reader& reader);
};

namespace detail {

/// How a variable holds a T.
template <class T>
struct FsmStorage {
  using Stored = T;
  // NOLINTNEXTLINE(bugprone-return-const-ref-from-parameter): it is given only what a variable holds
  static const T& Load(const T& stored) { return stored; }
  static T Store(T value) { return value; }
};
template <class E>
  requires std::is_enum_v<E>
struct FsmStorage<E> {
  using Stored = FsmEnumerator;
  static E Load(const Stored& stored) { return EnumValue<E>(stored.Name).value_or(E{}); }
  static Stored Store(E value) { return {EnumName(value)}; }
};
template <class T>
struct FsmStorage<std::shared_ptr<T>> {
  using Stored = std::shared_ptr<Asset>;
  static std::shared_ptr<T> Load(const Stored& stored) { return std::dynamic_pointer_cast<T>(stored); }
  static Stored Store(std::shared_ptr<T> asset) { return asset; }
};

}  // namespace detail

/// A literal, a variable, or unbound (left out, or null), which differs from 0 or "".
template <class T>
class FsmField {
  using Storage = detail::FsmStorage<T>;
  using Stored = typename Storage::Stored;

 public:
  FsmField() = default;
  template <std::convertible_to<T> Literal>
  FsmField(Literal literal) : Literal_(static_cast<T>(literal)), HasLiteral_(true) {}

  bool IsUnbound() const { return !HasLiteral_ && Link_.Name.empty(); }
  /// 0, "" or none while unbound.
  auto Value() const -> decltype(Storage::Load(std::declval<const Stored&>())) {
    if (const Stored* const stored = Held()) return Storage::Load(*stored);
    return Literal_;
  }
  T ValueOr(T fallback) const { return IsUnbound() ? fallback : Value(); }
  /// Writes the variable, if the field names one.
  void Set(T value) const {
    if (Stored* const stored = Held()) *stored = Storage::Store(std::move(value));
  }

  /// Empty unless the field names a variable.
  const std::string& VariableName() const { return Link_.Name; }
  /// The present value, under the variable's name.
  FsmVariable Snapshot() const { return {Link_.Name, Storage::Store(Value())}; }

  /// The object's component; none without the object or the component.
  template <class Part>
    requires std::same_as<T, Ref<Object>>
  Ref<Part> Find() const {
    return Value() ? Value()->template GetComponent<Part>() : nullptr;
  }

  void Read(const Node& node, Reader& reader) {
    *this = {};
    if (FsmLink::IsWritten(node)) {
      Link_.Read(node, reader);
      Link_.Wanted = FsmVariable{.Value = Stored{}}.Type();
    } else if (!node.IsNull()) {
      reader.Read(Literal_, node);
      HasLiteral_ = true;
    }
  }
  void Visit(const ValueType::Visitor& visitor) {
    if (HasLiteral_) visitor(ValueTypeOf<T>(), &Literal_);
    if (!Link_.Name.empty()) visitor(ValueTypeOf<FsmLink>(), &Link_);
  }
  std::string Show() const {
    const auto show = ValueTypeOf<T>().Show;
    return HasLiteral_ && show ? show(&Literal_) : std::string();
  }
  static std::string Spelling() {
    if constexpr (!std::is_enum_v<T>) {
      return ValueTypeOf<T>().Name() + " or $variable";
    } else {
      std::string choices;
      for (const Enumerator& choice : Enumerators<T>()) choices.append(choice.Name).append(", ");
      return choices + "or $variable";
    }
  }

 private:
  Stored* Held() const { return Link_.Target ? Link_.Target->As<Stored>() : nullptr; }

  T Literal_{};
  bool HasLiteral_ = false;
  FsmLink Link_;
};

using FsmBool = FsmField<bool>;
using FsmInt = FsmField<int32_t>;
using FsmFloat = FsmField<float>;
using FsmString = FsmField<std::string>;
using FsmStrings = FsmField<std::vector<std::string>>;
using FsmVector3 = FsmField<Vector3>;
using FsmColor = FsmField<Color>;
/// A scene object; "." is the machine's own.
using FsmObject = FsmField<Ref<Object>>;
template <class E>
using FsmEnum = FsmField<E>;
template <class T>
using FsmAsset = FsmField<std::shared_ptr<T>>;

/// Names a variable of any type, and keeps a snapshot of it for others to read.
class FsmVariableHolder {
 public:
  FsmVariableHolder() = default;
  /// One that is tied to no machine and keeps this value.
  explicit FsmVariableHolder(FsmVariable value) : Snapshot_(std::move(value)) {}

  void TakeSnapshot() {
    if (Link_.Target) Snapshot_ = *Link_.Target;
  }
  const FsmVariable& Snapshot() const { return Snapshot_; }

  void Read(const Node& node, Reader& reader) { Link_.Read(node, reader); }
  void Visit(const ValueType::Visitor& visitor) { visitor(ValueTypeOf<FsmLink>(), &Link_); }
  static std::string Spelling() { return "$variable"; }

 private:
  FsmLink Link_;
  FsmVariable Snapshot_;
};

/// An event that an action sends to its own machine. In content it may also be the name of the state to go
/// to.
struct FsmEvent {
  std::string Name;  ///< Empty when unset.
  std::string Where;

  explicit operator bool() const { return !Name.empty(); }

  void Read(const Node& node, Reader& reader);
  static std::string Spelling() { return "event or state"; }
};

}  // namespace engine
