#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Content may list several.
enum class RigidbodyConstraints2D {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};

/// Lets physics move its object along the world's x and y and turn it about z. Flat bodies meet flat
/// colliders only, however far apart in z. Writing the object's transform teleports the body.
class Rigidbody2D : public Component {
 public:
  static void Describe(Fields<Rigidbody2D>& fields);

  /// While it is not simulated it stands still, and its colliders and joints do nothing.
  bool IsSimulated() const { return Simulated_; }
  void SetSimulated(bool simulated) { Simulated_ = simulated; }

  RigidbodyConstraints2D Constraints() const { return Constraints_; }
  void SetConstraints(RigidbodyConstraints2D constraints) {
    Constraints_ = constraints, HasNewSettings_ = true;
  }
  float Drag() const { return Drag_; }
  void SetDrag(float drag) { Drag_ = drag, HasNewSettings_ = true; }
  float AngularDrag() const { return AngularDrag_; }
  void SetAngularDrag(float drag) { AngularDrag_ = drag, HasNewSettings_ = true; }
  float GravityScale() const { return GravityScale_; }
  void SetGravityScale(float scale) { GravityScale_ = scale, HasNewSettings_ = true; }

  void OnFieldsWritten() override { HasNewSettings_ = true; }

 private:
  friend class FlatBody;

  void OnEnable() override;
  void OnDisable() override;

  float Mass_ = 1;
  float Drag_ = 0;
  float AngularDrag_ = 0.05f;
  float GravityScale_ = 1;
  bool IsKinematic_ = false;
  bool Simulated_ = true;
  RigidbodyConstraints2D Constraints_ = RigidbodyConstraints2D::None;
  bool HasNewSettings_ = false;
};

/// A flat solid. It belongs to the Rigidbody2D of its own object; without one it is scenery.
class Collider2D : public Component {
 public:
  static void Describe(Fields<Collider2D>& fields);

  Vector2 Offset() const { return Offset_; }
  float Friction() const { return Friction_; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Vector2 Offset_;
  float Friction_ = 0.4f;
};

class BoxCollider2D : public Collider2D {
 public:
  static void Describe(Fields<BoxCollider2D>& fields);

  Vector2 Size() const { return Size_; }

 private:
  Vector2 Size_{1};
};

class CircleCollider2D : public Collider2D {
 public:
  static void Describe(Fields<CircleCollider2D>& fields);

  float Radius() const { return Radius_; }

 private:
  float Radius_ = 0.5f;
};

/// Pins the Rigidbody2D of its object to another one, or to the world, where its anchor is when it starts;
/// both turn freely about the pin. Disabling the joint, or either object, cuts it.
class Joint2D : public Component {
 public:
  static void Describe(Fields<Joint2D>& fields);

  Ref<Rigidbody2D> ConnectedBody() const { return ConnectedBody_; }

 private:
  friend class FlatWorld;

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  Ref<Rigidbody2D> ConnectedBody_;
  Vector2 Anchor_;
  std::optional<Vector3> OtherAnchor_;  // in the connected object's space, or the world's; set at the start
};

}  // namespace engine
