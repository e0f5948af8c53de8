/*
 * Keeps the enabled colliders, bodies and joints in step with the solver and runs it. A step first
 * hands each collider to its body or makes it scenery, then prepares bodies and joints, advances
 * the solver in substeps and writes the poses back. BodiesChanged_ links the parts: adding or
 * removing a body makes the next step look up every collider's role and every joint's bodies
 * again.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/parents_first.h"
#include "engine/physics/solver/moving_body.h"
#include "engine/physics/solver/solver_joint.h"

namespace engine {
namespace {

constexpr int Substeps = 3;  // with fewer, a chain of short links stretches and shivers

}  // namespace

PhysicsWorld::PhysicsWorld() : Solver_(std::make_unique<Solver>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
  Colliders_.push_back(&collider);
  Roles_.emplace_back();
}

void PhysicsWorld::Add(Rigidbody& body) {
  Bodies_.push_back(std::make_shared<MovingBody>(*Solver_, body));
  BodiesChanged_ = true;
}

void PhysicsWorld::Add(Joint& joint) { Joints_.push_back(std::make_unique<SolverJoint>(*Solver_, joint)); }

void PhysicsWorld::Remove(Collider& collider) {
  const auto found = std::ranges::find(Colliders_, &collider);
  if (found == Colliders_.end()) return;
  // Roles_ runs parallel to Colliders_, so the index must be worked out before either loses its
  // entry.
  Roles_.erase(Roles_.begin() + (found - Colliders_.begin()));
  Colliders_.erase(found);
}

void PhysicsWorld::Remove(Rigidbody& body) {
  const auto moving = Find(&body);
  if (!moving) return;
  moving->Leave();
  std::erase(Bodies_, moving);
  BodiesChanged_ = true;
}

void PhysicsWorld::Remove(Joint& joint) {
  std::erase_if(Joints_, [&joint](const auto& entry) { return &entry->Source() == &joint; });
}

void PhysicsWorld::OnPhysicsStep() {
  // Leaves BodiesChanged_ as it is, so the change still counts once there is a body again.
  if (Bodies_.empty()) return;
  AssignColliders();
  // Bodies go before joints, because this may rebuild the solver bodies that the joints hold on
  // to.
  for (const auto& body : Bodies_) body->BeginStep();
  for (const auto& joint : Joints_) {
    if (BodiesChanged_ || joint->WasRetied()) {
      const Joint& source = joint->Source();
      joint->Bind(Find(source.Owner().GetComponent<Rigidbody>()), Find(source.ConnectedBody().Get()));
    }
    joint->BeginStep();
  }
  // Cleared only here, since both the colliders and the joints above read it.
  BodiesChanged_ = false;

  if (std::ranges::any_of(Bodies_, &MovingBody::IsAwake)) {
    for (int substep = 1; substep <= Substeps; ++substep) {
      // With three substeps the fractions are 1/3, 2/3 and 1, so a kinematic body arrives exactly
      // at the end of the step.
      for (const auto& body : Bodies_) body->Glide(static_cast<float>(substep) / Substeps);
      Solver_->Advance(Time::PhysicsStep / Substeps);
    }
  }

  SortParentsFirst(Bodies_);
  for (const auto& body : Bodies_) body->EndStep();
}

void PhysicsWorld::AssignColliders() {
  for (size_t i = 0; i < Colliders_.size(); ++i) {
    const Collider& collider = *Colliders_[i];
    // Its Body pointer may outlive a removed body, but removal sets BodiesChanged_, so Assign
    // replaces the pointer before it is used.
    Role& role = Roles_[i];
    // A new parent shows as a new shape too.
    if (BodiesChanged_ || role.ShapeVersion != collider.ShapeVersion()) Assign(collider, role);
    // Needed in every step, because a body empties its list of colliders in BeginStep.
    if (role.Body) role.Body->Include(collider);
  }
}

void PhysicsWorld::Assign(const Collider& collider, Role& role) {
  role.ShapeVersion = collider.ShapeVersion();
  const bool is_solid = !collider.IsTrigger() && Physics::CollidingLayers(collider.Owner().Layer()).Bits != 0;
  // Find knows enabled bodies only, so a solid collider under a disabled Rigidbody becomes
  // scenery.
  role.Body = is_solid ? Find(collider.Owner().GetComponentInParent<Rigidbody>()).get() : nullptr;
  if (role.Body || !is_solid) return role.Scenery.reset();

  if (!role.Scenery) role.Scenery = std::make_unique<SolverBody>(*Solver_);
  role.Scenery->PlaceAsScenery(collider);
}

std::shared_ptr<MovingBody> PhysicsWorld::Find(const Rigidbody* body) const {
  const auto found = std::ranges::find(Bodies_, body, &MovingBody::Source);
  return found != Bodies_.end() ? *found : nullptr;
}

}  // namespace engine
