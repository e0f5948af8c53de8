#pragma once

#include <memory>
#include <optional>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;

/// A solid that rays hit and bodies bump into. It belongs to the nearest Rigidbody on or above its object;
/// without one it is scenery.
class Collider : public Component {
 public:
  static void Describe(Fields<Collider>& fields);

  /// A trigger stops rays that ask for it, and nothing else.
  bool IsTrigger() const { return IsTrigger_; }
  float Friction() const { return Friction_; }
  float Bounciness() const { return Bounciness_; }

  const Shape& WorldShape() const { return Placed().Solid; }
  /// In world space.
  const Bounds& GetBounds() const { return Placed().Box; }
  /// Changes whenever the world shape may have.
  uint32_t ShapeVersion() const { return Placed().Version; }

  void OnFieldsWritten() override { Reshape(); }

 protected:
  void Reshape() { PlacedPose_.reset(); }

 private:
  struct Placement {
    Shape Solid;
    Bounds Box;
    uint32_t Version = 0;
  };

  void OnEnable() override;
  void OnDisable() override;

  virtual Shape MakeShape() const = 0;
  const Placement& Placed() const {
    if (PlacedPose_ != Owner().PoseVersion()) Place();
    return Placement_;
  }
  void Place() const;

  bool IsTrigger_ = false;
  float Friction_ = 0.6f;
  float Bounciness_ = 0;
  mutable Placement Placement_;
  mutable std::optional<uint32_t> PlacedPose_;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Fields<BoxCollider>& fields);

  Vector3 Center() const { return Center_; }
  Vector3 Size() const { return Size_; }
  void SetSize(Vector3 size) { Size_ = size, Reshape(); }

 private:
  Shape MakeShape() const override;

  Vector3 Center_;
  Vector3 Size_{1};
};

/// Its radius grows with the largest of the object's scales.
class SphereCollider : public Collider {
 public:
  static void Describe(Fields<SphereCollider>& fields);

  Vector3 Center() const { return Center_; }
  float Radius() const { return Radius_; }

 private:
  Shape MakeShape() const override;

  Vector3 Center_;
  float Radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  enum class LongAxis { X, Y, Z };

  static void Describe(Fields<CapsuleCollider>& fields);

  Vector3 Center() const { return Center_; }
  float Radius() const { return Radius_; }
  /// From tip to tip.
  float Height() const { return Height_; }
  LongAxis Direction() const { return Direction_; }

 private:
  Shape MakeShape() const override;

  Vector3 Center_;
  float Radius_ = 0.5f;
  float Height_ = 2;
  LongAxis Direction_ = LongAxis::Y;
};

/// The triangles of a mesh, solid from the front. As part of a rigid body it bumps with its convex hull.
class MeshCollider : public Collider {
 public:
  static void Describe(Fields<MeshCollider>& fields);

 private:
  void PrepareOnLoad(const Node&, Reader&) { Prepare(); }
  void Prepare() const;
  Shape MakeShape() const override;

  std::shared_ptr<Mesh> Mesh_;
  mutable std::shared_ptr<const CollisionMesh> Triangles_;
};

}  // namespace engine
