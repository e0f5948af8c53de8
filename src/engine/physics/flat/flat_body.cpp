/*
 * Mirrors one object as a Box2D body and carries poses both ways around the solver. BeginStep
 * takes over outside moves, rebuilds stale fixtures and applies new settings; HoldFrozenAxes
 * corrects the body after a substep, and EndStep writes the result to the object. Shown_, the pose
 * last exchanged, reveals outside moves, supplies the frozen coordinates and keeps the z that the
 * solver lacks.
 */
#include "engine/physics/flat/flat_body.h"

#include <algorithm>

namespace engine {
namespace {

// The least half width or radius of a fixture; at 10 units per metre it is 2 millimetres.
constexpr float SmallestSize = 0.02f;  // solver units
constexpr float LeastInertia = 0.02f;  // for each kilogram; less makes a rope shiver

b2Body* NewBody(b2World& world, int32_t layer) {
  b2BodyDef definition;
  // The contact filter of FlatWorld reads the layer back from here.
  definition.userData.pointer = static_cast<uintptr_t>(layer);
  return world.CreateBody(&definition);
}

}  // namespace

FlatBody::FlatBody(b2World& world, Object& object)
    : Object_(object), Body_(NewBody(world, object.Layer())), RestRotation_(object.Rotation()) {
  Teleport();
}

bool FlatBody::IsNeededBy(const Object* object) {
  return object && std::ranges::any_of(object->Components(), [](const auto& component) {
           return (IsA<Rigidbody2D>(*component) || IsA<Collider2D>(*component)) &&
                  component->IsActiveAndEnabled();
         });
}

void FlatBody::BeginStep() {
  if (!Same(Object_->Position(), Shown_.Position) || !Same(Object_->Right(), Shown_.Rotation * Axis::Right))
    Teleport();
  // Rebuilding comes before the settings because it looks up Source_ anew.
  if (std::exchange(IsStale_, false)) Rebuild();
  if (!Source_) return;
  if (std::exchange(Source_->HasNewSettings_, false)) ApplySettings();
  // Leaving early when nothing changed lets a sleeping body sleep on.
  if (Body_->IsEnabled() == Source_->IsSimulated()) return;
  Body_->SetEnabled(Source_->IsSimulated());
  Body_->SetAwake(true);
}

void FlatBody::Teleport() {
  Shown_ = Object_->WorldPose();
  // The flat angle counts from RestRotation_: an object turned 30 degrees since then gets about
  // 0.52 radians.
  const float angle = SignedAngle(Vector2(RestRotation_ * Axis::Up), Vector2(Object_->Up()));
  Body_->SetTransform(ToFlat(Shown_.Position), angle * DegToRad);
  Body_->SetAwake(true);
  // Sleeping neighbours would not notice that this body has moved away or pulled on them.
  for (b2JointEdge* edge = Body_->GetJointList(); edge; edge = edge->next) edge->other->SetAwake(true);
  for (b2ContactEdge* edge = Body_->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

void FlatBody::Rebuild() {
  Source_ = Object_->GetComponent<Rigidbody2D>();
  if (Source_ && !Source_->IsEnabled()) Source_ = nullptr;
  while (b2Fixture* fixture = Body_->GetFixtureList()) Body_->DestroyFixture(fixture);
  for (const auto& collider : Object_->GetComponents<Collider2D>()) {
    if (collider->IsEnabled()) AddFixture(*collider);
  }
  // The settings must follow the fixtures, from which the spread of the mass is computed.
  if (Source_) return ApplySettings();
  Body_->SetType(b2_staticBody);
}

void FlatBody::AddFixture(const Collider2D& collider) {
  const Vector3 scale = glm::abs(Object_->LossyScale()) * FlatUnitsPerMetre;
  // Fixtures are laid out for angle 0, hence the rest rotation. The signed scale mirrors the
  // offset, while sizes use its absolute value.
  const b2Vec2 center = ToFlat(RestRotation_ * (Vector3(collider.Offset(), 0) * Object_->LossyScale()));
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef fixture;
  fixture.friction = collider.Friction();
  // Any equal density will do, since ApplySettings keeps only the spread and sets the mass itself.
  fixture.density = 1;
  if (const auto* source = dynamic_cast<const BoxCollider2D*>(&collider)) {
    const Vector2 half = glm::max(glm::abs(source->Size()) * Vector2(scale) * 0.5f, SmallestSize);
    const Vector3 across = RestRotation_ * Axis::Right;
    box.SetAsBox(half.x, half.y, center, std::atan2(across.y, across.x));
    fixture.shape = &box;
  } else {
    circle.m_p = center;
    circle.m_radius = std::max(
        dynamic_cast<const CircleCollider2D&>(collider).Radius() * std::max(scale.x, scale.y), SmallestSize);
    fixture.shape = &circle;
  }
  Body_->CreateFixture(&fixture);
}

void FlatBody::ApplySettings() {
  Body_->SetType(Source_->IsKinematic_ ? b2_kinematicBody : b2_dynamicBody);
  Body_->SetLinearDamping(std::max(Source_->Drag(), 0.0f));
  Body_->SetAngularDamping(std::max(Source_->AngularDrag(), 0.0f));
  Body_->SetGravityScale(Source_->GravityScale());
  Body_->SetFixedRotation(IsFrozen(RigidbodyConstraints2D::FreezeRotation));
  Body_->SetAwake(true);

  // The colliders say how the mass is spread, and the body how much there is.
  b2MassData mass;
  Body_->ResetMassData();
  Body_->GetMassData(&mass);
  const float spread = mass.mass > 0 ? mass.I / mass.mass : 0;
  mass.mass = Source_->Mass_;
  mass.I = mass.mass * std::max(spread, LeastInertia + mass.center.LengthSquared());
  Body_->SetMassData(&mass);
}

bool FlatBody::IsFrozen(RigidbodyConstraints2D axis) const {
  return Source_ && (static_cast<int>(Source_->Constraints()) & static_cast<int>(axis)) != 0;
}

void FlatBody::HoldFrozenAxes() {
  if (!IsFrozen(RigidbodyConstraints2D::FreezePosition) || !Body_->IsAwake()) return;
  b2Vec2 position = Body_->GetPosition();
  b2Vec2 velocity = Body_->GetLinearVelocity();
  // Shown_ does not change between substeps, so every one of them is held to the same place.
  const b2Vec2 held = ToFlat(Shown_.Position);
  if (IsFrozen(RigidbodyConstraints2D::FreezePositionX)) position.x = held.x, velocity.x = 0;
  if (IsFrozen(RigidbodyConstraints2D::FreezePositionY)) position.y = held.y, velocity.y = 0;
  Body_->SetTransform(position, Body_->GetAngle());
  Body_->SetLinearVelocity(velocity);
}

void FlatBody::EndStep() {
  if (Body_->GetType() != b2_dynamicBody || !Body_->IsEnabled()) return;
  const b2Vec2 place = Body_->GetPosition();
  const Vector3 position(place.x / FlatUnitsPerMetre, place.y / FlatUnitsPerMetre, Shown_.Position.z);
  if (!Body_->IsAwake() && Same(position, Object_->Position())) return;
  Object_->SetPositionAndRotation(position,
                                  AngleAxis(Body_->GetAngle() * RadToDeg, Axis::Forward) * RestRotation_);
  // Read back from the object, so that the next BeginStep compares with what the object itself
  // reports.
  Shown_ = Object_->WorldPose();
}

}  // namespace engine
