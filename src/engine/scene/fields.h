#pragma once

#include <bit>
#include <string_view>

#include "engine/scene/type_info.h"
#include "engine/scene/values.h"

namespace engine {

class Component;

/// What a type's `static void Describe(Fields<T>&)` declares its fields to. Loading, checking, copying,
/// animating by name and the type reference all come from there. A type with no Describe of its own has its
/// base's.
template <class T>
class Fields {
 public:
  /// `key` must be a literal. values.h lists the types that a member may have.
  template <class Value, class Owner>
  FieldInfo& Add(std::string_view key, Value Owner::* member) {
    return Info_.Fields_.emplace_back(key, ValueTypeOf<Value>(),
                                      std::bit_cast<ptrdiff_t>(member) + OffsetOf<Owner>());
  }

  /// Takes over a base class's fields, handlers and checks.
  template <class Base>
  void Inherit() {
    Info_.Inherit(TypeOf<Base>(), OffsetOf<Base>());
  }

  /// Lets content give this one field in place of the whole map: `Wait: 2` for `Wait: {time: 2}`.
  void Shorthand(std::string_view key) { Info_.Shorthand_ = key; }

  /// Lets content call a method by name.
  template <class Result, class Owner>
  void Handler(std::string_view name, Result (Owner::*method)()) {
    Info_.Handlers_.push_back({.Name = name, .Invoke = [method](Entity& target, const void*) {
                                 (static_cast<T&>(target).*method)();
                               }});
  }
  template <class Result, class Owner, class Parameter>
  void Handler(std::string_view name, Result (Owner::*method)(Parameter)) {
    using Bare = std::remove_cvref_t<Parameter>;
    using Value = std::conditional_t<std::same_as<Bare, std::string_view>, std::string, Bare>;
    Info_.Handlers_.push_back(
        {name, &ValueTypeOf<Value>(), Shared<Value>, [method](Entity& target, const void* argument) {
           (static_cast<T&>(target).*method)(detail::At<Value>(argument));
         }});
  }

  /// Names a `void (const Node&, Reader&)` method that checks or prepares what was read:
  /// `fields.OnRead<&T::Link>()`. A component's runs once every component of its file has been read; any
  /// other type's, right after its own fields.
  template <auto Method>
  void OnRead() {
    Info_.Checks_.push_back(
        {[](void* whole, const Node& node, Reader& reader) { (detail::At<T>(whole).*Method)(node, reader); },
         0});
  }

 private:
  friend const TypeInfo& TypeOf<T>();

  Fields() {
    Info_.Name_ = TypeName<T>();
    Info_.IsComponent_ = std::is_base_of_v<Component, T>;
    if constexpr (std::is_default_constructible_v<T>) {
      Info_.Defaults_ = Shared<T>;
      if constexpr (std::derived_from<T, Entity>) Info_.New_ = []() -> Entity* { return new T(); };
    }
    if constexpr (requires { &T::Describe; }) Run(&T::Describe);
  }

  void Run(void (*describe)(Fields&)) { describe(*this); }
  template <class Base>
  void Run(void (*)(Fields<Base>&)) {
    Inherit<Base>();
  }

  template <class Value>
  static std::shared_ptr<void> Shared() {
    return std::shared_ptr<void>(
        static_cast<void*>(new Value()), +[](void* value) { delete static_cast<Value*>(value); });
  }

  /// A pointer to a data member is its offset in bytes; converting one to a derived class adds the base's
  /// offset.
  template <class Base>
  static ptrdiff_t OffsetOf() {
    return std::bit_cast<ptrdiff_t>(static_cast<char T::*>(std::bit_cast<char Base::*>(ptrdiff_t{0})));
  }

  TypeInfo Info_;
};

template <class T>
const TypeInfo& TypeOf() {
  static const Fields<T> fields;
  return fields.Info_;
}

}  // namespace engine
