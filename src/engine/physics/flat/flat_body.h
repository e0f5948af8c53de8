#pragma once

#include <box2d/box2d.h>

#include "engine/physics/flat/collider_2d.h"
#include "engine/physics/flat/rigidbody_2d.h"

namespace engine {

/// The solver's tolerances suit things of about a metre, and a rope's links are a few centimetres long.
inline constexpr float FlatUnitsPerMetre = 10;

inline b2Vec2 ToFlat(const Vector3& v) { return {v.x * FlatUnitsPerMetre, v.y * FlatUnitsPerMetre}; }

/// One object's flat body and colliders in the solver.
class FlatBody {
 public:
  FlatBody(b2World& world, Object& object);
  FlatBody(const FlatBody&) = delete;
  ~FlatBody() { Body_->GetWorld()->DestroyBody(Body_); }

  /// Whether the object still has an enabled flat body or collider.
  static bool IsNeededBy(const Object* object);

  Object* GetObject() const { return Object_.Get(); }
  b2Body& Body() const { return *Body_; }

  /// Has the object's components read again before the next step.
  void Invalidate() { IsStale_ = true; }
  bool IsStale() const { return IsStale_; }

  void BeginStep();
  /// Undoes the last substep's movement along a frozen axis.
  void HoldFrozenAxes();
  void EndStep();

 private:
  void Rebuild();
  void AddFixture(const Collider2D& collider);
  void ApplySettings();
  void Teleport();
  bool IsFrozen(RigidbodyConstraints2D axis) const;

  Ref<Object> Object_;
  Ref<Rigidbody2D> Source_;
  b2Body* Body_;             // the solver's
  Quaternion RestRotation_;  // the object's rotation at the body's angle 0
  Pose Shown_;               // the object's pose after the last step
  bool IsStale_ = true;
};

}  // namespace engine
