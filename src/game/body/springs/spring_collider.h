#pragma once

#include <array>

#include "game/body/springs/parallel_spring_bone.h"

namespace game {

/// Something that the tips of spring bones are pushed out of. Its object's scale moves it, but leaves its
/// radius alone.
class SpringCollider : public engine::Component {
 public:
  using Shape = ParallelSpringBone::Shape;

  static void Describe(engine::Fields<SpringCollider>& fields);

  /// Whether a tip of that radius is inside. `new_pos` is then on the surface, and otherwise the tip itself.
  virtual bool CheckHit(Vector3 tip_world_pos, float radius, Vector3& new_pos);
  virtual Shape ConvertToShape() { return {}; }

 protected:
  /// True once in each frame: many bones test one collider, which is placed in the world only for the first.
  bool IsFirstUseInFrame();

 private:
  bool DrawGizmo_ = true;
  int32_t LastUpdateFrame_ = -1;
};

class SpringSphereCollider : public SpringCollider {
 public:
  static void Describe(engine::Fields<SpringSphereCollider>& fields);

  static bool CheckHit(Vector3 center, float sphere_radius, Vector3 tip, float radius, Vector3& new_pos);
  static bool CheckHit(const Shape& shape, Vector3 tip, float radius, Vector3& new_pos) {
    return CheckHit(shape.Vector3Work1, shape.Radius, tip, radius, new_pos);
  }
  bool CheckHit(Vector3 tip, float radius, Vector3& new_pos) override {
    return CheckHit(ConvertToShape(), tip, radius, new_pos);
  }
  Shape ConvertToShape() final;

  void Set(float radius, Vector3 center);

 private:
  float Radius_ = 0.5f;
  Vector3 Center_;
  Vector3 WorldCenter_;
};

class SpringCapsuleCollider : public SpringCollider {
 public:
  enum class CapsuleDirection { XAxis, YAxis, ZAxis };

  static constexpr std::array<Vector3, 3> DirectionAxes{Axis::Left, Axis::Up, Axis::Forward};

  static void Describe(engine::Fields<SpringCapsuleCollider>& fields);

  static bool CheckHit(Vector3 start, Vector3 end, float capsule_radius, Vector3 tip, float radius,
                       Vector3& new_pos);
  static bool CheckHit(const Shape& shape, Vector3 tip, float radius, Vector3& new_pos) {
    return CheckHit(shape.Vector3Work1, shape.Vector3Work2, shape.Radius, tip, radius, new_pos);
  }
  bool CheckHit(Vector3 tip, float radius, Vector3& new_pos) override {
    return CheckHit(ConvertToShape(), tip, radius, new_pos);
  }
  Shape ConvertToShape() final;

  void Set(float height, float radius, Vector3 center, CapsuleDirection direction);

 private:
  float Height_ = 1;  ///< With both caps.
  float Radius_ = 0.5f;
  Vector3 Center_;
  CapsuleDirection Direction_ = CapsuleDirection::XAxis;
  Vector3 WorldCylinderStart_, WorldCylinderEnd_;
};

}  // namespace game
