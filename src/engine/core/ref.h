#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/names.h"

namespace engine {

class Entity;
class TypeInfo;

namespace detail {

/// Slots are recycled but never freed, so a stale handle can always be tested.
struct Slot {
  Entity* Target = nullptr;
  uint32_t Generation = 0;
  Slot* NextFree = nullptr;
};

[[noreturn]] void ThrowEmptyRef(std::string_view type);

}  // namespace detail

/// Anything that a Ref can point at, that can own a listener, or that content can create by its type's name:
/// objects, components, assets, actions, clips, systems.
class Entity {
 public:
  Entity() = default;
  // A copy is another entity: the handles stay with the original.
  Entity(const Entity& other) : Type_(other.Type_) {}
  Entity& operator=(const Entity&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
  virtual ~Entity() { Expire(); }

  /// The description of its fields; null unless it was made from content or by AddComponent.
  const TypeInfo* GetTypeInfo() const { return Type_; }

 protected:
  /// From now on the handles made so far read as none.
  void Expire();

 private:
  friend class AnyRef;
  friend class TypeInfo;

  detail::Slot* GetSlot() const;

  mutable detail::Slot* Slot_ = nullptr;
  const TypeInfo* Type_ = nullptr;
};

/// The part of a Ref that does not depend on its type.
class AnyRef {
 public:
  AnyRef() = default;
  explicit AnyRef(const Entity* target) {
    if (!target) return;
    Slot_ = target->GetSlot();
    Generation_ = Slot_->Generation;
  }

  Entity* Target() const { return Slot_ && Slot_->Generation == Generation_ ? Slot_->Target : nullptr; }
  explicit operator bool() const { return Target() != nullptr; }
  /// True when it once had a target that is now destroyed.
  bool IsExpired() const { return Slot_ && !Target(); }

  friend bool operator==(const AnyRef& a, const AnyRef& b) { return a.Target() == b.Target(); }

 private:
  detail::Slot* Slot_ = nullptr;
  uint32_t Generation_ = 0;
};

/// A weak handle. Once its target is destroyed it reads as none and equals none. Using an empty one throws,
/// which the frame loop reports and survives. T may be incomplete, or an interface that the target
/// implements.
template <class T>
class Ref : public AnyRef {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<Entity> U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : AnyRef(target) {}
  template <std::derived_from<Entity> U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : AnyRef(&target) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : AnyRef(other) {}

  /// The handle as a Ref<T> when its target is a T; else none.
  static Ref Cast(const AnyRef& other) {
    Ref result;
    if (dynamic_cast<T*>(other.Target())) static_cast<AnyRef&>(result) = other;
    return result;
  }
  template <class U>
  Ref<U> As() const {
    return Ref<U>::Cast(*this);
  }

  /// Null when empty. Never keep the pointer across a frame or a wait.
  T* Get() const {
    if constexpr (std::is_base_of_v<Entity, T>) {
      return static_cast<T*>(Target());
    } else {
      return dynamic_cast<T*>(Target());
    }
  }
  T& operator*() const {
    T* const target = Get();
    if (!target) detail::ThrowEmptyRef(TypeName<T>());
    return *target;
  }
  T* operator->() const { return &**this; }

  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
  friend bool operator==(const Ref& a, const Entity* b) { return a.Target() == b; }
};

template <std::derived_from<Entity> U>
Ref(U*) -> Ref<U>;
template <std::derived_from<Entity> U>
Ref(U&) -> Ref<U>;

}  // namespace engine
