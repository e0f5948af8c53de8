/*
 * Keeps the state of one beam (start, direction, end and strength) and passes it to the object,
 * mesh and particles. Mirrors and prisms set the start and direction, CollisionRay finds the end,
 * and UpdateLightParameter hands the result on. A ray that strikes a receiver is passed to it, and
 * it may trace this beam further or light others, so traces can run inside each other. On other
 * objects the beam ends, with a spot where the surface can show one.
 */
#include "game/stage/beams/reflected_light.h"

#include "engine/physics/physics.h"
#include "game/stage/beams/property_name.h"
#include "game/stage/beams/reflectable_light_object.h"
#include "game/stage/beams/reflected_light_particle.h"
#include "game/stage/beams/render_projector_object.h"

namespace game {
namespace {

constexpr float DarkestTraced = 0.1f;

/// Counts, for as long as it lives, as one of the traces that run inside each other.
class NestedTrace {
 public:
  NestedTrace() { ++Depth_; }
  // A copy would lower the depth a second time without having raised it.
  NestedTrace(const NestedTrace&) = delete;
  ~NestedTrace() { --Depth_; }

  bool IsDeepest() const { return Depth_ >= ReflectedLight::MaxNesting; }

 private:
  struct Counter {
    int32_t Depth = 0;
  };

  // Bound to the one shared counter before the constructor's body raises it, so the traces of
  // different beams add up.
  int32_t& Depth_ = engine::Global<Counter>().Depth;
};

}  // namespace

void ReflectedLight::Describe(engine::Fields<ReflectedLight>& fields) {
  fields.Add("_LightMesh", &ReflectedLight::LightMesh_).Note("its y scale becomes the beam's length");
  fields.Add("_Projector", &ReflectedLight::Projector_);
  fields.Add("_Particle", &ReflectedLight::Particle_);
  fields.Add("_IgnoreLayerMask", &ReflectedLight::IgnoreLayerMask_);
  fields.Add("_RayCastDistance", &ReflectedLight::RayCastDistance_);
  fields.Add("_StartPointVector", &ReflectedLight::StartPointVector_);
  fields.Add("_EndPointVector", &ReflectedLight::EndPointVector_);
  fields.Add("_Scale", &ReflectedLight::Scale_);
  fields.Add("_Alpha", &ReflectedLight::Alpha_);
  fields.Add("_LightSource", &ReflectedLight::LightSource_).Note("shines from the start");
  fields.Add("_ExitPrism", &ReflectedLight::ExitPrism_).Note("is turned by its prism, but never moved");
  fields.Add("_LightColor", &ReflectedLight::LightColor_);
}

void ReflectedLight::OnCreate() {
  StartPointVectorPropId_ =
      IdOrWarn(StartPointVector_, *this, "StartPointVectorの名前が設定されていません。ReflectedLight={0}");
  EndPointVectorPropId_ =
      IdOrWarn(EndPointVector_, *this, "EndPointVectorの名前が設定されていません。ReflectedLight={0}");
  ScalePropId_ = IdOrWarn(Scale_, *this, "Scaleの名前が設定されていません。ReflectedLight={0}");
  AlphaPropId_ = IdOrWarn(Alpha_, *this, "Alphaの名前が設定されていません。ReflectedLight={0}");
  // The state until a first hit: a beam of full ray length, whose end faces back along it.
  Direction_ = StartNormal_ = Owner().Up();
  StartPosition_ = Owner().Position();
  EndNormal_ = -Direction_;
  LightLength_ = RayCastDistance_;
  IsShow_ = LightSource_;
}

void ReflectedLight::OnLateUpdate() {
  if (!IsShow_) return;
  // Tracing first lets the update below hand on the length found in this same frame.
  CollisionRay(Owner().Position(), 0);
  UpdateLightParameter();
}

void ReflectedLight::CollisionRay(Vector3 start, float from_start) {
  // Behind a prism this holds from about 42.7 degrees off a quarter turn, since 1 - 42.7 * 42.7 /
  // 2025 is about 0.1.
  if (LightAlpha_ <= DarkestTraced) return;
  const Vector3 direction = Owner().Up();
  // The mask names the layers to leave out, hence the inversion. The reach counts from `start`,
  // not from the beam's origin: with the default 20, a beam that resumes at 6 can still hit
  // something at 26.
  const auto hit =
      engine::Physics::Raycast(start, direction, RayCastDistance_, engine::LayerMask{~IgnoreLayerMask_.Bits});
  if (!hit) return;

  const float length = hit->Distance + from_start;
  const Object& struck = hit->Collider->Owner();
  if (auto* const receiver = struck.GetComponent<ReflectableLightObject>()) {
    // Must live until Reflection returns, as the receiver calls CollisionRay again from in there.
    // At the limit the beam simply ends on the receiver, which bounds the recursion.
    const NestedTrace trace;
    trace.IsDeepest() ? OnTotalReflectionHit(hit->Normal, length)
                      : receiver->Reflection(*this, *hit, direction, length);
    return;
  }
  auto* const surface = struck.GetComponent<RenderProjectorObject>();
  // The surface drops a spot that is not renewed in the next frame, so a shown beam has to report
  // its hit every time. A surface that shows no spots still ends the beam.
  if (surface && Projector_) surface->RenderProjector(*Projector_, *hit);
  BlockLight(hit->Normal, length);
}

void ReflectedLight::ShowLight() {
  // Goes first, so that the mesh and the particles start from the present state and not from the
  // one they were last shown with.
  UpdateLightParameter();
  SetShown(true);
}

void ReflectedLight::HiddenLight() {
  SetShown(false);
  // Switched off here at once, without waiting for the surface to miss the beam.
  if (Projector_) Projector_->ShowProjector(false);
}

void ReflectedLight::SetShown(bool is_shown) {
  IsShow_ = is_shown;
  if (LightMesh_) LightMesh_->SetEnabled(is_shown);
  if (Particle_) Particle_->ShowParticle(is_shown);
}

void ReflectedLight::UpdateLightParameter() {
  // A source is posed from outside, so its normal is read from the object. For other beams the
  // stored state poses the object; a prism's exit is only turned, as its place comes from its
  // parent.
  if (LightSource_) {
    StartNormal_ = Owner().Up();
  } else {
    if (!ExitPrism_) Owner().SetPosition(StartPosition_);
    Owner().SetRotation(engine::FromToRotation(Axis::Up, Direction_));
  }
  if (LightMesh_) UpdateMesh();
  if (Particle_) Particle_->SetParameter(Owner().Position(), StartNormal_, Direction_, LightLength_);
}

void ReflectedLight::UpdateMesh() {
  const Vector3 scale = LightMesh_->Owner().LocalScale();
  // Only y carries the length; x and z keep the width that the mesh was given.
  LightMesh_->Owner().SetLocalScale({scale.x, LightLength_, scale.z});
  MaterialProperty_.SetFloat(ScalePropId_, LightLength_);
  MaterialProperty_.SetFloat(AlphaPropId_, LightAlpha_);
  MaterialProperty_.SetVector(StartPointVectorPropId_, StartNormal_);
  MaterialProperty_.SetVector(EndPointVectorPropId_, EndNormal_);
  LightMesh_->SetPropertyBlock(MaterialProperty_);
}

// Changes the stored state only; the object turns at the next UpdateLightParameter. An incoming
// (1, -1, 0) on a normal of (0, 1, 0) leaves as (1, 1, 0).
void ReflectedLight::Reflected(Vector3 hit_point, Vector3 incoming, Vector3 normal) {
  StartPosition_ = hit_point;
  StartNormal_ = normal;
  Direction_ = engine::Reflect(incoming, normal);
}

void ReflectedLight::OnExitPrism(Vector3 direction, Vector3 normal, float alpha) {
  StartNormal_ = normal;
  Direction_ = direction;
  LightAlpha_ = alpha;
  // The empty position leaves the projector in place: only a surface hit by the beam's ray moves
  // it.
  if (Projector_) Projector_->SetParameter({}, normal, alpha);
}

void ReflectedLight::OnTotalReflectionHit(Vector3 normal, float length) {
  if (Projector_) Projector_->ShowProjector(false);
  BlockLight(normal, length);
}

void ReflectedLight::BlockLight(Vector3 normal, float length) {
  EndNormal_ = normal;
  LightLength_ = length;
}

}  // namespace game
