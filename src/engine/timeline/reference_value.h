#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {

/// How a T is held: an asset by shared_ptr, anything else by Ref.
template <class T>
using HandleOf = std::conditional_t<std::derived_from<T, Asset>, std::shared_ptr<T>, Ref<T>>;

/// What a name or a track's binding stands for: an object, a component, an asset or none.
class ReferenceValue {
 public:
  ReferenceValue() = default;
  ReferenceValue(std::nullptr_t) {}
  ReferenceValue(const AnyRef& target) : Target_(Ref<Entity>::Cast(target)) {}
  ReferenceValue(Entity* target) : Target_(target) {}
  ReferenceValue(Entity& target) : Target_(target) {}
  template <std::derived_from<Asset> T>
  ReferenceValue(std::shared_ptr<T> asset) : Asset_(std::move(asset)) {}

  explicit operator bool() const { return Target_ || Asset_; }

  /// None when it is no T. An object stands for its components too, and a component for its object.
  template <class T>
  HandleOf<T> As() const {
    if constexpr (std::derived_from<T, Asset>) {
      return std::dynamic_pointer_cast<T>(Asset_);
    } else if constexpr (std::same_as<T, Object>) {
      const Ref<Component> component = Target_.As<Component>();
      return component ? Ref<Object>(component->Owner()) : Target_.As<Object>();
    } else {
      const Ref<Object> object = Target_.As<Object>();
      return object ? Ref<T>::Cast(AnyRef(dynamic_cast<Entity*>(object->GetComponent<T>())))
                    : Target_.As<T>();
    }
  }

  void Read(const Node& node, Reader& reader);
  void Visit(const ValueType::Visitor& visitor) { visitor(ValueTypeOf<Ref<Entity>>(), &Target_); }
  static std::string Spelling() { return "path, or {asset: path}"; }

 private:
  Ref<Entity> Target_;
  std::shared_ptr<Asset> Asset_;
};

using ReferenceTable = std::map<std::string, ReferenceValue, std::less<>>;

}  // namespace engine
