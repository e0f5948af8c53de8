/*
 * Builds free functions over an object's transform from pairs of getter and setter. Property takes
 * such a pair as template arguments and derives four operations from it: set or add a whole
 * vector, set or add one component. The constants further down give each operation a plain name
 * per property, with index 0, 1 or 2 for x, y or z. Every change goes through the object's own
 * setter as a whole vector, so nothing is cached here.
 */
#pragma once

#include "game/frame/prelude.h"

/// One call to set or add to a transform's vector, or to one component of it: `SetPositionY(object, 2)`.
namespace game::TransformExtension {

namespace detail {

/// The operations on one vector property of an object.
template <auto Get, auto Put>
struct Property {
  static void Set(Object& object, float x, float y, float z) { (object.*Put)({x, y, z}); }
  static void Add(Object& object, float x, float y, float z) {
    (object.*Put)((object.*Get)() + Vector3{x, y, z});
  }

  // The setter takes only whole vectors, so the other two components are read first and written
  // back as they were read.
  template <int Index>
  static void SetOne(Object& object, float value) {
    Vector3 vector = (object.*Get)();
    vector[Index] = value;
    (object.*Put)(vector);
  }
  template <int Index>
  static void AddOne(Object& object, float value) {
    // Reads the vector once for the sum and again in SetOne, but writes once. With a position of
    // (1, 2, 3), AddPositionY(object, 5) calls SetOne<1> with 7 and stores (1, 7, 3).
    SetOne<Index>(object, (object.*Get)()[Index] + value);
  }
};

using Position = Property<&Object::Position, &Object::SetPosition>;
using LocalPosition = Property<&Object::LocalPosition, &Object::SetLocalPosition>;
using LocalScale = Property<&Object::LocalScale, &Object::SetLocalScale>;
using EulerAngles = Property<&Object::EulerAngles, &Object::SetEulerAngles>;
using LocalEulerAngles = Property<&Object::LocalEulerAngles, &Object::SetLocalEulerAngles>;

}  // namespace detail

// These are variables that hold function pointers, so argument-dependent lookup does not find
// them: callers have to qualify the name or import it.
inline constexpr auto SetPosition = detail::Position::Set;
inline constexpr auto SetPositionX = detail::Position::SetOne<0>;
inline constexpr auto SetPositionY = detail::Position::SetOne<1>;
inline constexpr auto SetPositionZ = detail::Position::SetOne<2>;
inline constexpr auto AddPosition = detail::Position::Add;
inline constexpr auto AddPositionX = detail::Position::AddOne<0>;
inline constexpr auto AddPositionY = detail::Position::AddOne<1>;
inline constexpr auto AddPositionZ = detail::Position::AddOne<2>;

inline constexpr auto SetLocalPosition = detail::LocalPosition::Set;
inline constexpr auto SetLocalPositionX = detail::LocalPosition::SetOne<0>;
inline constexpr auto SetLocalPositionY = detail::LocalPosition::SetOne<1>;
inline constexpr auto SetLocalPositionZ = detail::LocalPosition::SetOne<2>;
inline constexpr auto AddLocalPosition = detail::LocalPosition::Add;
inline constexpr auto AddLocalPositionX = detail::LocalPosition::AddOne<0>;
inline constexpr auto AddLocalPositionY = detail::LocalPosition::AddOne<1>;
inline constexpr auto AddLocalPositionZ = detail::LocalPosition::AddOne<2>;

// Adding to a scale is a sum, not a factor: AddLocalScaleX(object, 1) turns 2 into 3. There is no
// world-space counterpart here.
inline constexpr auto SetLocalScale = detail::LocalScale::Set;
inline constexpr auto SetLocalScaleX = detail::LocalScale::SetOne<0>;
inline constexpr auto SetLocalScaleY = detail::LocalScale::SetOne<1>;
inline constexpr auto SetLocalScaleZ = detail::LocalScale::SetOne<2>;
inline constexpr auto AddLocalScale = detail::LocalScale::Add;
inline constexpr auto AddLocalScaleX = detail::LocalScale::AddOne<0>;
inline constexpr auto AddLocalScaleY = detail::LocalScale::AddOne<1>;
inline constexpr auto AddLocalScaleZ = detail::LocalScale::AddOne<2>;

// Angles are added number by number, which is not the same as turning the object further about an
// axis: (0, 90, 0) plus 10 on x is written as (10, 90, 0).
inline constexpr auto SetEulerAngles = detail::EulerAngles::Set;
inline constexpr auto SetEulerAnglesX = detail::EulerAngles::SetOne<0>;
inline constexpr auto SetEulerAnglesY = detail::EulerAngles::SetOne<1>;
inline constexpr auto SetEulerAnglesZ = detail::EulerAngles::SetOne<2>;
inline constexpr auto AddEulerAngles = detail::EulerAngles::Add;
inline constexpr auto AddEulerAnglesX = detail::EulerAngles::AddOne<0>;
inline constexpr auto AddEulerAnglesY = detail::EulerAngles::AddOne<1>;
inline constexpr auto AddEulerAnglesZ = detail::EulerAngles::AddOne<2>;

inline constexpr auto SetLocalEulerAngles = detail::LocalEulerAngles::Set;
inline constexpr auto SetLocalEulerAnglesX = detail::LocalEulerAngles::SetOne<0>;
inline constexpr auto SetLocalEulerAnglesY = detail::LocalEulerAngles::SetOne<1>;
inline constexpr auto SetLocalEulerAnglesZ = detail::LocalEulerAngles::SetOne<2>;
inline constexpr auto AddLocalEulerAngles = detail::LocalEulerAngles::Add;
inline constexpr auto AddLocalEulerAnglesX = detail::LocalEulerAngles::AddOne<0>;
inline constexpr auto AddLocalEulerAnglesY = detail::LocalEulerAngles::AddOne<1>;
inline constexpr auto AddLocalEulerAnglesZ = detail::LocalEulerAngles::AddOne<2>;

/// Puts it at its parent's origin, unturned and unscaled.
inline void Reset(Object& object) {
  object.SetLocalPosition({});
  object.SetLocalRotation({});
  // Scale needs an explicit one, as the empty value used for the position would shrink the object
  // to nothing.
  object.SetLocalScale(Vector3{1});
}

inline void SetParentAndReset(Object& object, Object* parent) {
  // The parent has to change first, because Reset() writes local values and these count from the
  // parent in place at that time.
  object.SetParent(parent);
  Reset(object);
}

/// The first of that name in a pre-order walk that begins with `current` itself.
inline Object* FindChildRecursive(Object& current, std::string_view name) {
  return current.FindRecursive(name);
}

}  // namespace game::TransformExtension
