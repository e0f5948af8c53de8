#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/value_type.h"

namespace engine {

/// One field of a type. The marks (Required, Range, ...) chain after Fields::Add.
class FieldInfo {
 public:
  struct Limits {
    float Min, Max;
  };

  FieldInfo(std::string_view key, const ValueType& type, ptrdiff_t offset)
      : Key_(key), Type_(&type), Offset_(offset) {}

  /// Content must give it.
  FieldInfo& Required();
  /// Content must keep the number within these limits.
  FieldInfo& Range(float min, float max);
  /// Adds a remark to the field's line in the type reference.
  FieldInfo& Note(std::string remark);
  /// The same, from anything that has a `Remark()`.
  FieldInfo& Mark(const auto& attribute) { return Note(attribute.Remark()); }

  std::string_view Key() const { return Key_; }
  const ValueType& Type() const { return *Type_; }
  bool IsRequired() const { return Required_; }
  const std::optional<Limits>& GetLimits() const { return Limits_; }
  const std::vector<std::string>& Notes() const { return Notes_; }

  /// `whole` is the record, or Whole(entity).
  void* Address(void* whole) const { return static_cast<std::byte*>(whole) + Offset_; }
  /// The field's value when it is a T; else null.
  template <class T>
  T* As(void* whole) const {
    return Type_ == &ValueTypeOf<T>() ? static_cast<T*>(Address(whole)) : nullptr;
  }

 private:
  friend class TypeInfo;

  std::string_view Key_;
  const ValueType* Type_;
  ptrdiff_t Offset_;
  bool Required_ = false;
  std::optional<Limits> Limits_;
  std::vector<std::string> Notes_;
};

/// An operation that content may call by name, with at most one argument.
struct HandlerInfo {
  std::string_view Name;
  const ValueType* Argument = nullptr;
  std::shared_ptr<void> (*NewArgument)() = nullptr;
  std::function<void(Entity& target, const void* argument)> Invoke;
};

/// The address of the most derived object, from which a type's fields are measured.
inline void* Whole(Entity& entity) { return dynamic_cast<void*>(&entity); }

/// What a type's Describe declares. There is one per type: TypeOf<T>().
class TypeInfo {
 public:
  std::string_view Name() const { return Name_; }
  const std::deque<FieldInfo>& AllFields() const { return Fields_; }
  const std::vector<HandlerInfo>& Handlers() const { return Handlers_; }
  /// The key that a bare value stands for; empty when there is none.
  std::string_view Shorthand() const { return Shorthand_; }
  const FieldInfo* FindField(std::string_view key) const;
  const HandlerInfo* FindHandler(std::string_view name) const;

  /// A new entity with its defaults; null for a plain record or an abstract type.
  std::unique_ptr<Entity> Create() const;
  /// A new entity whose described fields are copies of the original's.
  std::unique_ptr<Entity> Clone(const Entity& original) const;
  /// A new record or entity, as the address that FieldInfo wants; null for an abstract type.
  std::shared_ptr<void> Defaults() const { return Defaults_ ? Defaults_() : nullptr; }
  /// Gives an entity that was made by code this description.
  void Stamp(Entity& entity) const { entity.Type_ = this; }

  /// Reads a map of keys into the fields; keys that are not given keep their values.
  void Read(void* whole, const Node& node, Reader& reader) const;
  void CopyFields(void* to, const void* from) const;
  void VisitFields(void* whole, const ValueType::Visitor& visitor) const;

 private:
  template <class T>
  friend class Fields;
  friend class Reader;

  struct Check {
    void (*Run)(void* whole, const Node& node, Reader& reader);
    ptrdiff_t Offset;
  };

  bool IsShorthand(const Node& node) const;
  void Inherit(const TypeInfo& base, ptrdiff_t offset);

  std::string_view Name_;
  std::string_view Shorthand_;
  bool IsComponent_ = false;  // its texts may also hold the key "enabled"
  std::deque<FieldInfo> Fields_;
  std::vector<HandlerInfo> Handlers_;
  std::vector<Check> Checks_;
  Entity* (*New_)() = nullptr;
  std::shared_ptr<void> (*Defaults_)() = nullptr;
};

template <class T>
const TypeInfo& TypeOf();

}  // namespace engine
