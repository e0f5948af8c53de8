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

}  // namespace engine
