#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/world.h"

namespace engine {

class Collider;
class Joint;
class MovingBody;
class Rigidbody;
class Solver;
class SolverBody;
class SolverJoint;

/// Knows the enabled colliders, bodies and joints. Each physics step brings the solver up to date with
/// them, runs it, and moves the objects.
class PhysicsWorld : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void Add(Collider& collider);
  void Add(Rigidbody& body);
  void Add(Joint& joint);
  void Remove(Collider& collider);
  void Remove(Rigidbody& body);
  void Remove(Joint& joint);

  /// In the order in which they were enabled.
  std::span<Collider* const> Colliders() const { return Colliders_; }

 private:
  /// What a collider is to the solver: part of a body, a piece of scenery, or (a trigger) nothing.
  struct Role {
    uint32_t ShapeVersion = 0;
    MovingBody* Body = nullptr;
    std::unique_ptr<SolverBody> Scenery;
  };

  void OnPhysicsStep() override;
  void AssignColliders();
  void Assign(const Collider& collider, Role& role);
  std::shared_ptr<MovingBody> Find(const Rigidbody* body) const;

  std::unique_ptr<Solver> Solver_;
  std::vector<Collider*> Colliders_;
  std::vector<Role> Roles_;                          // one for each collider
  std::vector<std::shared_ptr<MovingBody>> Bodies_;  // a joint keeps its two until it has let go
  std::vector<std::unique_ptr<SolverJoint>> Joints_;
  bool BodiesChanged_ = false;
};

}  // namespace engine
