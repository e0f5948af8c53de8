/*
 * Turns colliders into one Bullet body and keeps it in the solver's world. Parts are stored
 * relative to the body's origin, while Bullet places a body by its centre of mass, so Center_ is
 * taken off each child shape and added back when the body is placed. Build replaces shape, mass
 * and layers while the body is out of the world; Teleport only moves what is already built.
 */
#include "engine/physics/solver/solver_body.h"

#include <algorithm>

#include "engine/physics/collision_mesh.h"

namespace engine {
namespace {

constexpr float SmallestSize = 1e-3f;
constexpr float HullMargin = 2e-3f;
/// Inertia per kilogram. A body that turns more easily than this makes its joints shiver.
constexpr float LeastInertia = 5e-4f;

bool Near(const Vector3& a, const Vector3& b, float tolerance) {
  return SqrLength(a - b) <= tolerance * tolerance;
}

// The vector part of the turn between the two has length sin(angle / 2), so a tolerance of 2e-4
// allows about 4e-4 radians. A quaternion and its negative count as equal.
bool Near(const Quaternion& a, const Quaternion& b, float tolerance) {
  const Quaternion turn = Inverse(a) * b;
  return Near({turn.x, turn.y, turn.z}, Vector3{}, tolerance);
}

std::unique_ptr<btCollisionShape> MakeShape(const Shape& solid, SolverBody::Kind kind) {
  const Vector3 size = glm::max(solid.Size, SmallestSize);
  if (solid.Type == Shape::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(size));
  // Tests the unclamped size, so a capsule without a straight part becomes a sphere. Bullet wants
  // the full distance between the cap centres, hence twice the half length.
  if (solid.Type == Shape::Kind::Capsule && solid.Size.y > 0)
    return std::make_unique<btCapsuleShape>(size.x, 2 * size.y);
  if (solid.Type == Shape::Kind::Capsule) return std::make_unique<btSphereShape>(size.x);
  if (!solid.Mesh) return nullptr;
  // Bullet's triangle trees are for bodies that do not move; the other kinds get a convex hull.
  // The scaled shape only points at the mesh's tree, which must outlive it.
  if (kind == SolverBody::Kind::Scenery) {
    return std::make_unique<btScaledBvhTriangleMeshShape>(solid.Mesh->Tree(), ToBullet(solid.Size));
  }
  auto hull = std::make_unique<btConvexHullShape>();
  hull->setMargin(HullMargin);
  // The points are added without updating the box each time; recalcLocalAabb does it once at the
  // end and includes the margin, which is therefore set first.
  for (const Vector3& position : solid.Mesh->Positions())
    hull->addPoint(ToBullet(position * solid.Size), false);
  hull->optimizeConvexHull();
  hull->recalcLocalAabb();
  return hull;
}

// Averages the box centres by box volume: volumes 1 at x = 0 and 2 at x = 3 give 6 / 3 = 2. Flat
// parts weigh nothing, and if no part has volume the result is the body's origin.
Vector3 CenterOf(std::span<const SolverBody::Part> parts) {
  Vector3 sum;
  float total = 0;
  for (const auto& part : parts) {
    const Bounds box = part.Solid.WorldBounds();
    const float volume = box.Extents.x * box.Extents.y * box.Extents.z;
    sum += box.Center * volume;
    total += volume;
  }
  return total > 0 ? sum / total : sum;
}

}  // namespace

SolverBody::Part::Part(const Collider& collider, const Pose& origin)
    : Solid(collider.WorldShape()),
      Layer(collider.Owner().Layer()),
      Friction(collider.Friction()),
      Bounciness(collider.Bounciness()) {
  // Undoes the origin's move, then its turn: with no turn, a solid at x = 5 and an origin at x = 3
  // give x = 2.
  Solid.Position = Inverse(origin.Rotation) * (Solid.Position - origin.Position);
  Solid.Rotation = Inverse(origin.Rotation) * Solid.Rotation;
}

bool SolverBody::Part::Matches(const Part& other) const {
  constexpr float Tolerance = 2e-4f;
  return Solid.Type == other.Solid.Type && Solid.Mesh == other.Solid.Mesh && Layer == other.Layer &&
         Near(Solid.Size, other.Solid.Size, Tolerance) &&
         Near(Solid.Position, other.Solid.Position, Tolerance) &&
         Near(Solid.Rotation, other.Solid.Rotation, Tolerance);
}

// The collider's own pose serves as origin, so its part always sits at zero and a collider that
// merely moved needs a Teleport, not a new Build.
void SolverBody::PlaceAsScenery(const Collider& collider) {
  const Pose origin{collider.WorldShape().Position, collider.WorldShape().Rotation};
  const Part parts[] = {{collider, origin}};
  if (!IsMadeOf(parts)) {
    Build(parts, Kind::Scenery, 0, Vector3{}, origin);
  } else if (!IsAt(origin)) {
    Teleport(origin);
  }
}

// Does nothing for a body that is not in the world, so Build and the destructor can both call it.
// Neighbours are woken because sleepers that rested on the body would otherwise hang in the air.
void SolverBody::Leave() {
  if (!Body_.isInWorld()) return;
  WakeNeighbours();
  Solver_.Dynamics().removeRigidBody(&Body_);
}

bool SolverBody::IsMadeOf(std::span<const Part> parts) const {
  // Without a shape nothing has been built yet, so even an empty list does not match. Parts are
  // compared in order.
  return Shape_ && std::ranges::equal(Parts_, parts, &Part::Matches);
}

void SolverBody::Build(std::span<const Part> parts, Kind kind, float mass, std::optional<Vector3> center,
                       const Pose& origin) {
  // The body must be out of the world before Assemble frees the shapes it uses.
  Leave();
  ++BuildCount_;
  Parts_.assign(parts.begin(), parts.end());
  // Has to be known before Assemble, which places the child shapes relative to it.
  Center_ = center ? *center : CenterOf(parts);
  Assemble(kind);

  btVector3 inertia(0, 0, 0);
  if (kind == Kind::Dynamic) {
    Shape_->calculateLocalInertia(mass, inertia);
    // Raises each axis to the floor: a body of 2 kg gets at least 0.001.
    inertia.setMax(ToBullet(Vector3(mass * LeastInertia)));
  }
  Body_.setCollisionShape(Shape_.get());
  Body_.setMassProps(kind == Kind::Dynamic ? mass : 0, inertia);
  // Comes after setMassProps, which marks a body of zero mass as static; a kinematic one must not
  // keep that flag.
  Body_.setCollisionFlags(kind == Kind::Scenery     ? btCollisionObject::CF_STATIC_OBJECT
                          : kind == Kind::Kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                    : 0);
  Body_.setLinearVelocity({0, 0, 0});
  Body_.setAngularVelocity({0, 0, 0});
  Body_.setWorldTransform(CenterAt(origin));

  // The masks are the union over all parts: layers 3 and 5 give 8 | 32 = 40. PartsCollide then
  // decides for single parts. With no parts both masks stay 0, so the body collides with nothing.
  uint32_t layers = 0, colliding = 0;
  for (const Part& part : parts) {
    layers |= 1u << part.Layer;
    colliding |= static_cast<uint32_t>(Physics::CollidingLayers(part.Layer).Bits);
  }
  if (!parts.empty()) {
    // The solver multiplies the values of two bodies that touch.
    Body_.setFriction(std::sqrt(parts.front().Friction));
    // Two bodies of bounciness 0.36 each store 0.6, and the product is 0.36 again. The first part
    // speaks for the whole body.
    Body_.setRestitution(std::sqrt(parts.front().Bounciness));
  }
  Solver_.Dynamics().addRigidBody(&Body_, static_cast<int>(layers), static_cast<int>(colliding));
  Teleport(origin);
}

void SolverBody::Assemble(Kind kind) {
  // Parts are sorted by layer only where both bodies have a tree of them.
  Shape_ = std::make_unique<btCompoundShape>(true);
  // PartShapes_ owns the children and the compound only points at them, so the old compound is
  // replaced before they are freed.
  PartShapes_.clear();
  const auto add = [this](std::unique_ptr<btCollisionShape> shape, const Pose& pose, int32_t layer) {
    if (!shape) return;
    Solver::SetLayer(*shape, layer);
    Shape_->addChildShape(FromCenter(pose), PartShapes_.emplace_back(std::move(shape)).get());
  };
  for (const Part& part : Parts_)
    add(MakeShape(part.Solid, kind), {part.Solid.Position, part.Solid.Rotation}, part.Layer);
  // Every body needs a place in space: one with no collider gets a speck that touches nothing.
  if (PartShapes_.empty()) add(std::make_unique<btSphereShape>(SmallestSize), {Center_, {}}, -1);
}

// Wakes the neighbours at the old place and again at the new one. The interpolation transform
// moves along, since Bullet derives a kinematic body's speed from the difference and would take
// the jump for motion.
void SolverBody::Teleport(const Pose& origin) {
  WakeNeighbours();
  Body_.setWorldTransform(CenterAt(origin));
  Body_.setInterpolationWorldTransform(Body_.getWorldTransform());
  Body_.updateInertiaTensor();
  Solver_.Dynamics().updateSingleAabb(&Body_);
  WakeNeighbours();
}

btTransform SolverBody::CenterAt(const Pose& origin) const {
  return ToBullet(origin.Position + origin.Rotation * Center_, origin.Rotation);
}

// The reverse of CenterAt: with Center_ at (0, 1, 0) and no turn, a centre of mass at (2, 1, 0)
// gives the origin (2, 0, 0).
Pose SolverBody::Origin() const {
  const Quaternion rotation = Normalized(FromBullet(Body_.getOrientation()));
  return {FromBullet(Body_.getCenterOfMassPosition()) - rotation * Center_, rotation};
}

bool SolverBody::IsAt(const Pose& origin) const {
  constexpr float Rounding = 1e-5f;
  const Pose own = Origin();
  return Near(own.Position, origin.Position, Rounding) && Near(own.Rotation, origin.Rotation, Rounding);
}

}  // namespace engine
