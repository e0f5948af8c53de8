/*
 * Owns the Box2D world and leads the flat bodies and joints through each physics step. Refresh
 * creates an object's body or marks it stale; the step then drops unneeded bodies, takes in poses,
 * fastens waiting pins, solves in substeps and writes poses back. A Pin lasts as long as its joint
 * is registered, while its solver joint may be made later, or lost with a body and made again.
 */
#include "engine/physics/flat/flat_world.h"

#include <algorithm>

#include "engine/physics/parents_first.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr int Substeps = 4;  // with fewer, a rope of short links flies apart
constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 4;

}  // namespace

bool FlatWorld::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const auto layer = [](b2Fixture* fixture) {
    return static_cast<int32_t>(fixture->GetBody()->GetUserData().pointer);
  };
  return Physics::LayersCollide(layer(a), layer(b));
}

FlatWorld::FlatWorld() : World_(ToFlat(Physics::Gravity)) {
  World_.SetContactFilter(&Filter_);
  const b2BodyDef still;
  // A joint needs two bodies, so this one stands in for the world when nothing is connected.
  Ground_ = World_.CreateBody(&still);
}

void FlatWorld::Refresh(Object& object) {
  if (FlatBody* body = Find(object)) return body->Invalidate();
  // A new body starts out stale and needs no Invalidate.
  Bodies_.push_back(std::make_unique<FlatBody>(World_, object));
}

void FlatWorld::Remove(Joint2D& joint) {
  const auto pin = std::ranges::find(Pins_, &joint, &Pin::Source);
  if (pin == Pins_.end()) return;
  if (pin->Made) World_.DestroyJoint(pin->Made);
  Pins_.erase(pin);
}

void FlatWorld::OnPhysicsStep() {
  DropUnneededBodies();
  if (Bodies_.empty()) return;
  for (const auto& body : Bodies_) body->BeginStep();
  for (Pin& pin : Pins_) {
    if (!pin.Made) Fasten(pin);
  }
  for (int substep = 0; substep < Substeps; ++substep) {
    // A physics step of 0.02 seconds would run as four of 0.005.
    World_.Step(Time::PhysicsStep / Substeps, VelocityIterations, PositionIterations);
    for (const auto& body : Bodies_) body->HoldFrozenAxes();
  }
  // Moving a parent carries its children along, so a child must receive its own solved pose
  // afterwards.
  SortParentsFirst(Bodies_);
  for (const auto& body : Bodies_) body->EndStep();
}

void FlatWorld::DropUnneededBodies() {
  for (auto& body : Bodies_) {
    if (!body->IsStale() || FlatBody::IsNeededBy(body->GetObject())) continue;
    // Clearing these pointers first keeps Remove from destroying a joint a second time and lets
    // Fasten make it again.
    for (Pin& pin : Pins_) {
      // The solver destroys a body's joints with it.
      if (pin.Made && (pin.Made->GetBodyA() == &body->Body() || pin.Made->GetBodyB() == &body->Body()))
        pin.Made = nullptr;
    }
    body.reset();
  }
  std::erase(Bodies_, nullptr);
}

void FlatWorld::Fasten(Pin& pin) {
  const Joint2D& joint = *pin.Source;
  // Each early return leaves Made null, so OnPhysicsStep tries again in the next step.
  if (!joint.OtherAnchor_ || joint.ConnectedBody_.IsExpired()) return;
  const Object* connected = joint.ConnectedBody_ ? &joint.ConnectedBody_->Owner() : nullptr;
  const FlatBody* own = Find(joint.Owner());
  const FlatBody* other = connected ? Find(*connected) : nullptr;
  if (!own || own == other || (connected && !other)) return;

  b2RevoluteJointDef definition;
  definition.bodyA = &own->Body();
  definition.bodyB = other ? &other->Body() : Ground_;
  // Anchors are measured from the objects' present poses, which the bodies share only once
  // BeginStep has run.
  definition.localAnchorA =
      definition.bodyA->GetLocalPoint(ToFlat(joint.Owner().TransformPoint(Vector3(joint.Anchor_, 0))));
  definition.localAnchorB = definition.bodyB->GetLocalPoint(
      ToFlat(connected ? connected->TransformPoint(*joint.OtherAnchor_) : *joint.OtherAnchor_));
  pin.Made = World_.CreateJoint(&definition);
  definition.bodyA->SetAwake(true);
}

FlatBody* FlatWorld::Find(const Object& object) const {
  const auto found = std::ranges::find(Bodies_, &object, &FlatBody::GetObject);
  return found != Bodies_.end() ? found->get() : nullptr;
}

}  // namespace engine
