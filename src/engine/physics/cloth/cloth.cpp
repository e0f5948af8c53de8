/*
 * Feeds a cloth sheet with the skinned vertices and colliders of each frame and hands the
 * simulated positions back to the renderer. Coefficients are painted on first use, which also
 * looks up the renderer. The sheet is created by the first restart, and the teleport flag starts
 * out set so that this happens before any step is simulated.
 */
#include "engine/physics/cloth/cloth.h"

#include "engine/physics/cloth/cloth_sheet.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace engine {
namespace {

// At 120 steps a second, a frame of 0.02 s needs 2.4 and gets 3; one of 0.5 s would need 60 and
// gets 16. Advance receives the whole frame time either way.
constexpr float MostStepsAFrame = 16;

}  // namespace

void ClothSphereColliderPair::Describe(Fields<ClothSphereColliderPair>& fields) {
  fields.Add("first", &ClothSphereColliderPair::First).Required();
  fields.Add("second", &ClothSphereColliderPair::Second);
}

void Cloth::Gradient::Describe(Fields<Gradient>& fields) {
  fields.Add("from", &Gradient::From).Note("in the mesh's space");
  fields.Add("to", &Gradient::To);
  fields.Add("distances", &Gradient::Distances).Note("metres, by the fraction of the way");
}

void Cloth::Describe(Fields<Cloth>& fields) {
  fields.Add("maxDistance", &Cloth::Gradient_);
  fields.Add("thickness", &Cloth::Thickness_).Range(0, 1);
  fields.Add("damping", &Cloth::Damping_).Range(0, 100);
  fields.Add("bendingStiffness", &Cloth::BendingStiffness_).Range(0, 1);
  fields.Add("solverFrequency", &Cloth::SolverFrequency_).Range(1, 1000);
  fields.Add("capsuleColliders", &Cloth::CapsuleColliders_);
  fields.Add("sphereColliders", &Cloth::SphereColliders_);
}

Cloth::Cloth() = default;
Cloth::~Cloth() = default;

std::span<const ClothCoefficient> Cloth::Coefficients() {
  // An empty list means not painted yet, so painting is tried again on each call until there is a
  // mesh.
  if (Coefficients_.empty()) Paint();
  return Coefficients_;
}

void Cloth::SetCoefficients(std::span<const ClothCoefficient> coefficients) {
  // Calling Coefficients() paints first if needed, so the length is compared with the mesh's and
  // not with an empty list.
  if (coefficients.size() != Coefficients().size()) {
    return Log::Error("{0}: {1} cloth coefficients for {2} vertices", Name(), coefficients.size(),
                      Coefficients_.size());
  }
  // A caller may pass back the span it got from Coefficients(); a vector must not be assigned from
  // its own elements.
  if (coefficients.data() != Coefficients_.data())
    Coefficients_.assign(coefficients.begin(), coefficients.end());
  if (Sheet_) Sheet_->SetCoefficients(Coefficients_);
}

void Cloth::Paint() {
  Renderer_ = Owner().GetComponent<SkinnedMeshRenderer>();
  if (!Renderer_ || !Renderer_->GetMesh()) return;
  const Vector3 way = Gradient_.To - Gradient_.From;
  for (const Vector3& position : Renderer_->GetMesh()->Data().Positions) {
    // Projects the vertex onto the line between the points. From (0, 0, 0) to (0, -2, 0), a vertex
    // at (0, -0.5, 0) gives 1 / 4 = 0.25. Vertices beyond the ends fall outside 0 to 1, and equal
    // points give 0 instead of a division by zero.
    const float fraction = IsZero(way) ? 0 : Dot(position - Gradient_.From, way) / SqrLength(way);
    Coefficients_.push_back({Gradient_.Distances.Evaluate(fraction), Thickness_});
  }
}

void Cloth::OnLateUpdate() {
  // Coefficients() must come first, since painting is what finds the renderer.
  if (Coefficients().empty() || !Renderer_) return;
  const std::span<const Vector3> skinned = Renderer_->SkinnedPositions();
  if (skinned.size() != Coefficients_.size()) return;  // the renderer was given another mesh

  if (std::exchange(WasTeleported_, false)) Restart(skinned);
  if (const float seconds = Time::Delta(); seconds > 0) {
    GatherObstacles();
    const float steps = Clamp(std::ceil(SolverFrequency_ * seconds), 1, MostStepsAFrame);
    Sheet_->Advance(skinned, seconds, static_cast<int>(steps), Damping_);
  }
  Renderer_->SetSimulatedPositions(Sheet_->Positions());
}

void Cloth::Restart(std::span<const Vector3> skinned) {
  if (!Sheet_) {
    // Built only once; later restarts keep the sheet and its coefficients and just reset its
    // positions.
    Sheet_ = std::make_unique<ClothSheet>(skinned, Renderer_->GetMesh()->Data().Indices, BendingStiffness_);
    Sheet_->SetCoefficients(Coefficients_);
  }
  Sheet_->Reset(skinned);
}

void Cloth::OnDisable() {
  // The sheet is kept, and OnEnable sets the flag that restarts it from the skinned pose.
  if (Renderer_) Renderer_->SetSimulatedPositions({});
}

void Cloth::GatherObstacles() {
  auto& obstacles = Sheet_->Obstacles;
  obstacles.clear();
  for (const auto& collider : CapsuleColliders_) {
    if (!collider || !collider->IsActiveAndEnabled()) continue;
    const Shape& capsule = collider->WorldShape();
    // `Size.y` reaches from the centre to each end of the axis and `Size.x` is the radius. An
    // upright capsule at height 1 with a `Size.y` of 0.5 has its ends at 0.5 and 1.5.
    const Vector3 half = capsule.Rotation * Vector3(0, capsule.Size.y, 0);
    obstacles.push_back({capsule.Position - half, capsule.Position + half, capsule.Size.x, capsule.Size.x});
  }
  for (const auto& [first, second] : SphereColliders_) {
    if (!first || !first->IsActiveAndEnabled()) continue;
    const Shape& a = first->WorldShape();
    // Without a second sphere both ends coincide, which leaves a plain sphere.
    const Shape& b = second ? second->WorldShape() : a;
    obstacles.push_back({a.Position, b.Position, a.Size.x, b.Size.x});
  }
}

}  // namespace engine
