#pragma once

#include "engine/scene/component.h"

namespace engine {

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

}  // namespace engine
